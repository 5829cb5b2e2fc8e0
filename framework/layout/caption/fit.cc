#include "framework/layout/caption/fit.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "framework/layout/caption/markup.h"
#include "framework/layout/caption/store.h"
#include "framework/layout/measures.h"

namespace korvel {
namespace {

struct Span {
  size_t at, size;
};

// The badge is a span too, but no caption's text is in it.
bool OpensSpan(const Piece& piece) {
  return OpenedElement(piece) == "span" && !piece.html.starts_with(kBadgeOpening);
}

// The text of the caption's first span, up to the span's next tag: empty where the tag follows at once,
// nothing where none follows.
std::optional<Span> SpanText(std::string_view caption) {
  const std::vector<Piece> pieces = PiecesOf(caption);
  const auto opening = std::ranges::find_if(pieces, OpensSpan);
  if (opening == pieces.end()) return std::nullopt;
  const auto text = std::next(opening);
  const auto next_tag = text != pieces.end() && text->text ? std::next(text) : text;
  if (next_tag == pieces.end()) return std::nullopt;
  const size_t at = opening->html.data() + opening->html.size() - caption.data();
  return Span{at, static_cast<size_t>(next_tag->html.data() - caption.data()) - at};
}

}  // namespace

std::optional<int> FontSizeFor(std::string_view value, Device device) {
  if (device.desktop()) return NumberIn(FirstWord(value));
  return NumberIn(WordAfter(value, device.portrait ? "mobile-v-" : "mobile-h-"));
}

void HideCaptionText(TUniBitBtn& button, Device device) {
  const std::string words = zk_GetCmdValue("caption-hide:", button.hint());
  if (words.empty()) return;
  // Only the span's own text changes: an icon after it and a badge inside it stay.
  std::string caption = button.caption();
  const std::optional<Span> span = SpanText(caption);
  if (!span) return;
  const std::string text = NamesDevice(words, device) ? "" : StoredTextBesideIcon(button);
  button.set_caption(caption.replace(span->at, span->size, text));
}

}  // namespace korvel
