// The letters of a caption's text as a reader sees them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/text.h"

namespace korvel {

struct Letter {
  // As the caption writes it: a grapheme, in which an entity stands for the one character that it names.
  std::string_view html;
  // None for digits, signs, blanks and emoji, which go with the letters around them.
  std::optional<Direction> direction;
  // False for one made of format characters alone, such as a direction mark, which a reader does not see.
  bool seen;
};

// The letters of text that stands between tags, each a part of it. A numeric entity is the character that
// it gives, and so are the named ones of direction marks and joiners; any other named entity, such as
// "&amp;", goes with its neighbours.
std::vector<Letter> LettersOf(std::string_view text);

}  // namespace korvel
