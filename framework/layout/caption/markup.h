// A caption's markup as a browser reads it, apart from the text that it shows.
#pragma once

#include <string_view>
#include <vector>

namespace korvel {

// How the renderer's badge begins. The badge is markup too: it says something of the caption, not in it.
inline constexpr std::string_view kBadgeOpening = R"(<span class="align-label-left-center badge bg-)";

struct Piece {
  std::string_view html;
  // Text that the browser shows, or markup that it does not: a tag, a comment, the badge whole.
  bool text;
};

// The caption in pieces, each a part of it, as a browser's tokenizer finds them: a ">" inside a quoted value
// ends no tag, a "<" that begins no tag is text, and a tag or comment that never ends is markup to the end.
std::vector<Piece> PiecesOf(std::string_view html);

// The name of the element that a piece of markup opens, as written; empty for any other piece.
std::string_view OpenedElement(const Piece& piece);

}  // namespace korvel
