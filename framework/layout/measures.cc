#include "framework/layout/measures.h"

#include <algorithm>

#include "framework/layout/lookup.h"
#include "framework/state/state.h"
#include "framework/text/string_helpers.h"
#include "platform/base/number.h"

namespace korvel {

bool HasLetters(std::string_view text) { return !LettersOnly(text).empty(); }

std::string Bracketed(std::string_view hint) { return "[[" + zk_NormalizeCmd(hint) + "]]"; }

int ToPixels(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, -kMaxPixels, kMaxPixels)); }

std::optional<int> NumberIn(std::string_view text) {
  const std::optional<int> number = TryStrToInt(text);
  return number ? std::optional(ToPixels(*number)) : std::nullopt;
}

int DigitsIn(std::string_view text, int fallback) { return NumberIn(DigitsOnly(text)).value_or(fallback); }

int PercentOf(int percent, int whole) { return ToPixels(int64_t{percent} * whole / 100); }

std::optional<int> OffsetValue(std::string_view key, std::string_view text, int grid_offset) {
  // A split reading would end the word at its hyphen.
  if (zk_GetCmdValue(key, text).starts_with("default-offset")) return grid_offset;
  return NumberIn(SplitValue(key, text));
}

HeightLookup HeightsIn(const TComponent& owner) {
  return [&owner](std::string_view name) {
    const TUniControl* control = FindControl(name, &owner);
    return control ? std::optional(control->height()) : std::nullopt;
  };
}

int GridOffset() {
  constexpr int kDefaultOffset = 15;
  return NumberIn(State().CONFIG_LAYOUT_GRIDBLOCK_OFFSET).value_or(kDefaultOffset);
}

Size ScreenSize() {
  const DeviceState& state = State();
  return {state.varI_ScreenWidth, state.varI_ScreenHeight};
}

}  // namespace korvel
