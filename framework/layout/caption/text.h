// The text of an HTML caption, as a person reads it, apart from the markup that the passes put around it.
#pragma once

#include <string>
#include <string_view>

namespace korvel {

// How the renderer's badge begins. The badge is markup too: it says something of the caption, not in it.
inline constexpr std::string_view kBadgeOpening = R"(<span class="align-label-left-center badge bg-)";

// The caption without its tags and its badge. Entities stay as they are written.
std::string ShownText(std::string_view html);
// In characters, of which an entity such as "&amp;" is one.
size_t ShownLength(std::string_view html);
// The caption with its text cut after `length` characters, and `tail` in place of the rest. Every tag and
// the badge stay, so that a link or a span around the text still closes. Where the last character kept
// runs the other way than the caption, `rtl` telling the caption's way, the tail would stand at the
// wrong end of the text: the last run of text and the tail are then isolated in the text's own direction.
std::string CutShownText(std::string_view html, size_t length, std::string_view tail, bool rtl = false);

}  // namespace korvel
