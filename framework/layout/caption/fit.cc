#include "framework/layout/caption/fit.h"

#include "framework/layout/caption/store.h"
#include "framework/layout/measures.h"

namespace korvel {

std::optional<int> FontSizeFor(std::string_view value, Device device) {
  if (device.desktop()) return NumberIn(FirstWord(value));
  return NumberIn(WordAfter(value, device.portrait ? "mobile-v-" : "mobile-h-"));
}

void HideCaptionText(TUniBitBtn& button, Device device) {
  const std::string words = zk_GetCmdValue("caption-hide:", button.hint());
  if (words.empty()) return;
  // Only the span's own text changes: an icon after it and a badge inside it stay.
  std::string caption = button.caption();
  const size_t opening_end = caption.find('>', caption.find("<span"));
  const size_t text_end = caption.find('<', opening_end);
  if (text_end == std::string::npos) return;
  const std::string text = NamesDevice(words, device) ? "" : StoredTextBesideIcon(button);
  button.set_caption(caption.replace(opening_end + 1, text_end - opening_end - 1, text));
}

}  // namespace korvel
