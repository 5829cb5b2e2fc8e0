/*
 * Cuts captions and keeps both the whole caption and the cut one for the label. A label counts as
 * cut only while its caption equals the kept cut, so reading, changing and cutting again all ask
 * `IsCut` before they use the kept whole.
 */
#include "framework/layout/caption/dots.h"

#include <optional>

#include "framework/layout/caption/store.h"
#include "framework/layout/caption/text.h"
#include "framework/layout/measures.h"

namespace korvel {
namespace {

constexpr std::string_view kDots = "...";

// Whichever mobile word applies, the number is that of the first one.
std::optional<size_t> CaptionLength(std::string_view value, Device device) {
  const std::string_view word = device.mobile ? "mobile-" : "desktop-";
  // In landscape "mobile-v-20" alone gives no length, while "mobile-v-20 mobile-h-40" gives 20.
  if (!Contains(value, device.landscape ? "mobile-h-" : word)) return std::nullopt;
  return DigitsIn(WordAfter(value, word));
}

// Children run in their parent's direction unless they are right-to-left themselves.
Direction DirectionOf(const TUniControl& control) {
  for (const TUniControl* at = &control; at; at = at->parent()) {
    if (at->rtl()) return Direction::kRightToLeft;
  }
  return Direction::kLeftToRight;
}

void ForgetCut(TUniLabel& label) {
  ForgetCaption(label, Kept::kWhole);
  ForgetCaption(label, Kept::kCut);
}

}  // namespace

// With nothing kept the optional is empty and equals no caption, not even an empty one.
bool IsCut(const TUniLabel& label) { return KeptCaption(label, Kept::kCut) == label.caption(); }

std::string WholeCaption(const TUniLabel& label) {
  return IsCut(label) ? KeptCaption(label, Kept::kWhole).value_or(label.caption()) : label.caption();
}

void ReplaceInCaption(TUniLabel& label, std::string_view from, std::string_view to) {
  if (IsCut(label)) {
    for (const Kept kept : {Kept::kWhole, Kept::kCut})
      KeepCaption(label, kept, ReplaceAll(KeptCaption(label, kept).value_or(""), from, to));
  }
  label.set_caption(ReplaceAll(label.caption(), from, to));
}

void ShortenCaption(TUniLabel& label, Device device) {
  // Starting from the whole caption lets a later pass show more than an earlier one left.
  const std::string whole = WholeCaption(label);
  const std::optional<size_t> length = CaptionLength(zk_GetCmdValue("caption-dots:", label.hint()), device);
  // With a length of 10, nine shown characters stay whole and ten go on to be cut.
  if (!length || ShownLength(whole) < *length) {
    ForgetCut(label);
    return label.set_caption(whole);
  }
  const std::string cut = CutShownText(whole, *length, kDots, DirectionOf(label));
  KeepCaption(label, Kept::kWhole, whole);
  KeepCaption(label, Kept::kCut, cut);
  label.set_caption(cut);
}

}  // namespace korvel
