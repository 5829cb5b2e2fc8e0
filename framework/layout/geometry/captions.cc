/*
 * Fits font sizes and captions to the device by the words in a directive's value. Cutting a label
 * stores its full caption, and a button's hidden text comes back from a stored copy, so that a
 * change of device can restore what the caption itself no longer holds.
 */
#include "framework/layout/geometry/captions.h"

#include <fmt/core.h>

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

bool IsShortFor(std::string_view caption, std::string_view full) {
  // "Save ch..." is short for "Save changes", since that begins with "Save ch".
  return caption.ends_with(kDots) && full.starts_with(caption.substr(0, caption.size() - kDots.size()));
}

}  // namespace

std::optional<int> FontSizeFor(std::string_view value, Device device) {
  if (device.desktop()) return NumberIn(FirstWord(value));
  // A mobile screen reads the word for its own orientation and has no fallback: "12 mobile-v-10"
  // gives 10 upright and no size sideways.
  return NumberIn(WordAfter(value, device.portrait ? "mobile-v-" : "mobile-h-"));
}

void ShortenCaption(TUniLabel& label, Device device) {
  const std::string value = zk_GetCmdValue("caption-dots:", label.hint());
  if (value.empty()) return;
  const std::string stored = StoredCaption(label, kFullCaptionKey);
  const std::string full = IsShortFor(label.caption(), stored) && !stored.empty() ? stored : label.caption();

  const std::optional<size_t> length = CaptionLength(value, device);
  if (!length || CharCount(full) < *length) {
    if (!stored.empty()) label.set_caption(stored);
    return;
  }
  // A text that already holds dots is not stored, as it may be a cut one.
  if (full != stored && !Contains(full, kDots)) StoreCaption(label, kFullCaptionKey, full);
  label.set_caption(fmt::format("{}{}", FirstChars(full, *length), kDots));
}

void HideCaptionText(TUniBitBtn& button, Device device) {
  const std::string words = zk_GetCmdValue("caption-hide:", button.hint());
  if (words.empty()) return;
  // Only the span's own text changes: an icon after it and a badge inside it stay.
  std::string caption = button.caption();
  // In "<span>Save</span>" the opening tag ends at 5 and the next tag begins at 10, so 10 - 5 - 1
  // = 4 characters are replaced from 6 on. Without a span both searches fail and the caption
  // stays.
  const size_t opening_end = caption.find('>', caption.find("<span"));
  const size_t text_end = caption.find('<', opening_end);
  if (text_end == std::string::npos) return;
  const std::string text = NamesDevice(words, device) ? "" : StoredCaption(button, kCaptionKey);
  button.set_caption(caption.replace(opening_end + 1, text_end - opening_end - 1, text));
}

}  // namespace korvel
