// The built-in texts, one set for each language.
#pragma once

#include <string_view>

#include "framework/state/interface_texts.h"

namespace korvel {

struct TextSet {
  // An empty text is one that the language lacks.
  const ConstantTexts& texts;

  // Patterns of the two composed texts, with the holes {yes}, {no} and {error}.
  std::string_view invalid_value;
  std::string_view cannot_delete;
};

extern const TextSet kArabic;
extern const TextSet kBrazilianPortuguese;
extern const TextSet kEnglish;
extern const TextSet kFrench;
extern const TextSet kGerman;
extern const TextSet kItalian;
extern const TextSet kRussian;
extern const TextSet kSpanish;
extern const TextSet kTurkish;

}  // namespace korvel
