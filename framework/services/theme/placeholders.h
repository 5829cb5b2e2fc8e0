#pragma once

#include <string>

#include "framework/state/theme_values.h"
#include "platform/base/text.h"

namespace korvel {

// The style sheet with every known "[[PLACEHOLDER]]" replaced; an unknown one stays.
// Throws EConvertError for a colour that the sheet uses and that is none.
std::string FillPlaceholders(std::string text, const ThemeValues& theme, Direction direction);

}  // namespace korvel
