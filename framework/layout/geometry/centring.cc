/*
 * Turns a centring mode into axes and offsets, and these into the left and top edge of a control.
 * zk_CenterControl drives the steps: it finds the target, has ReadCentring interpret the mode
 * against the target's size, and passes both to zk_CenterInParent, which sets the bounds that
 * Centred works out. Only the size of the target enters the sum, not its position.
 */
#include "framework/layout/geometry/centring.h"

#include <algorithm>

#include "framework/layout/geometry/target.h"
#include "framework/layout/measures.h"

namespace korvel {
namespace {

// The axes that each mode centres on.
constexpr struct {
  std::string_view name, on_desktop, on_mobile;
} kModes[] = {
    {"x", "x", "x"},          {"y", "y", "y"},         {"xy", "xy", "xy"},    {"x-mobile-y", "x", "y"},
    {"y-mobile-x", "y", "x"}, {"mobile-xy", "", "xy"}, {"mobile-x", "", "x"}, {"mobile-y", "", "y"},
};

int OffsetAfter(std::string_view key, std::string_view mode, int side) {
  const std::string_view word = WordAfter(mode, key);
  return Contains(word, "%") ? PercentOf(DigitsIn(word), side) : NumberIn(word).value_or(0);
}

// The offset is added before the halving: a length of 100 in a room of 400 with an offset of 20
// gives 210 - 50 = 160 instead of 150. An edge that would fall below 0, as when the control is
// longer than its room, becomes 0.
int CentredEdge(int length, int room, int offset) { return std::max((room + offset) / 2 - length / 2, 0); }

}  // namespace

Centring ReadCentring(std::string_view mode, Size target, Device device) {
  for (const auto& [name, on_desktop, on_mobile] : kModes) {
    const std::string_view axes = device.mobile ? on_mobile : on_desktop;
    // A mode from the table carries no offsets. "mobile-x" on a desktop selects no axis, so the
    // control stays where it is.
    if (name == mode) return {Contains(axes, "x"), Contains(axes, "y")};
  }
  return {Contains(mode, "x:"), Contains(mode, "y:"), OffsetAfter("x:", mode, target.width),
          OffsetAfter("y:", mode, target.height)};
}

Rect Centred(Rect box, Size container, const Centring& centring) {
  if (centring.horizontally) box.left = CentredEdge(box.width, container.width, centring.offset_x);
  if (centring.vertically) box.top = CentredEdge(box.height, container.height, centring.offset_y);
  return box;
}

void zk_CenterInParent(TUniControl& Control, const TUniControl* Container, const Centring& centring) {
  Control.set_bounds(
      Centred(Control.bounds(), Container ? Container->bounds().size() : ScreenSize(), centring));
}

bool zk_CenterControl(const TComponent& Owner, TUniControl& Control, std::string_view Value) {
  if (Value.empty()) return false;
  // A lone word is a mode without a target.
  const TUniControl* target =
      FindTarget("CENTER", Contains(Value, " ") ? FirstWord(Value) : "", Control, Owner);
  if (!target) return false;
  const std::string_view mode = Trim(After(Value, " "));
  zk_CenterInParent(Control, target, ReadCentring(mode, target->bounds().size(), CurrentDevice()));
  return true;
}

}  // namespace korvel
