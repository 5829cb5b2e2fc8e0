// The text of an HTML caption, as a person reads it, apart from the markup that the passes put around it.
#pragma once

#include <string>
#include <string_view>

#include "framework/layout/caption/markup.h"
#include "platform/base/text.h"

namespace korvel {

// The caption without its tags, comments and badge. Entities stay as they are written.
std::string ShownText(std::string_view html);
// In letters as a reader sees them (`LettersOf`): a whole emoji, a letter with its accents, an entity, and
// no direction mark.
size_t ShownLength(std::string_view html);
// The caption with its text cut after `length` letters, and `tail` in place of the rest. Every tag and the
// badge stay, so that a link or a span around the text still closes. The tail stands in for the text that
// it replaces: where the cut falls inside a run of letters that goes against the caption's `direction`, or
// at the end of such a run that ends the text, the tail would stand at the wrong end of the run by itself,
// and the run and the tail are isolated in the run's own direction.
std::string CutShownText(std::string_view html, size_t length, std::string_view tail, Direction direction);

}  // namespace korvel
