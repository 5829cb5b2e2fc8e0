// Reading keys, numbers and offsets out of directives. Every number comes back within kMaxPixels, so that
// sums of a few cannot overflow.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/text/hint.h"
#include "platform/ui/control.h"

namespace korvel {

inline bool HasKey(std::string_view key, std::string_view text) { return zk_PosOfCmd(key, text) > 0; }
// The key's value up to the next sub-key.
inline std::string SplitValue(std::string_view key, std::string_view text) {
  return zk_GetCmdValue(key, text, true);
}
// The word that directly follows the first `mark`.
inline std::string_view WordAfter(std::string_view text, std::string_view mark) {
  return FirstWord(After(text, mark));
}
bool HasLetters(std::string_view text);

// The normalised list in its brackets.
std::string Bracketed(std::string_view hint);

int ToPixels(int64_t value);
// Nothing for a text that is no whole number.
std::optional<int> NumberIn(std::string_view text);
// The number that the text's digits form, whatever stands between them.
int DigitsIn(std::string_view text, int fallback = 0);
// Truncated towards zero.
int PercentOf(int percent, int whole);

// The split value of `key` as a number, where "default-offset" stands for the grid's offset.
std::optional<int> OffsetValue(std::string_view key, std::string_view text, int grid_offset);

inline void Resize(TUniControl& control, Size size) {
  control.set_bounds({control.left(), control.top(), size.width, size.height});
}

// The height of the control that a directive names; nothing when there is none.
using HeightLookup = std::function<std::optional<int>(std::string_view name)>;
HeightLookup HeightsIn(const TComponent& owner);

// Of the current session: the theme's space between blocks, and the screen.
int GridOffset();
Size ScreenSize();

}  // namespace korvel
