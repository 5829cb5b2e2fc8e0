/*
 * Cuts a label's shown text to the length that its hint gives for the device, and ends it in dots.
 * Each run first decides whether the present caption is a cut of the stored one. If it is, the
 * work starts from the stored text; if not, the caption was set since and is itself the full one.
 */
#include "framework/layout/caption_dots.h"

#include "framework/layout/caption_text.h"
#include "framework/layout/measures.h"
#include "framework/layout/stored_caption.h"

namespace korvel {
namespace {

constexpr std::string_view kFullCaptionKey = "caption-dots-default:";
constexpr std::string_view kDots = "...";

// Whichever mobile word applies, the number is that of the first one.
std::optional<size_t> CaptionLength(std::string_view value, Device device) {
  const std::string_view word = device.mobile ? "mobile-" : "desktop-";
  if (!Contains(value, device.landscape ? "mobile-h-" : word)) return std::nullopt;
  return DigitsIn(WordAfter(value, word));
}

// By the text alone: the markup around it may be newer than the stored caption's.
bool IsShortFor(std::string_view caption, std::string_view full) {
  const std::string shown = ShownText(caption);
  if (full.empty() || !shown.ends_with(kDots)) return false;
  // A shown "Annual rep..." fits any stored text that begins with "Annual rep".
  return ShownText(full).starts_with(std::string_view(shown).substr(0, shown.size() - kDots.size()));
}

}  // namespace

void ShortenCaption(TUniLabel& label, Device device) {
  const std::string value = zk_GetCmdValue("caption-dots:", label.hint());
  if (value.empty()) return;
  const std::string stored = StoredCaption(label, kFullCaptionKey);
  const std::string full = IsShortFor(label.caption(), stored) ? stored : label.caption();

  const std::optional<size_t> length = CaptionLength(value, device);
  // Setting the full caption here also undoes a cut that was made for another device.
  if (!length || ShownLength(full) < *length) return label.set_caption(full);
  if (full != stored && !Contains(ShownText(full), kDots)) StoreCaption(label, kFullCaptionKey, full);
  label.set_caption(CutShownText(full, *length, kDots));
}

void ShortenRebuiltCaption(TUniLabel& label, Device device) {
  if (HasKey(kFullCaptionKey, label.hint())) ShortenCaption(label, device);
}

}  // namespace korvel
