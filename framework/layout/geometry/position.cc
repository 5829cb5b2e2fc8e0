/*
 * Works out boxes and text alignment from directive text, without touching a control.
 * PositionInParent and AlignBeside start from the box they are given and replace just the edges
 * that the item names, so the size stays as it was.
 */
#include "framework/layout/geometry/position.h"

#include "framework/layout/measures.h"

namespace korvel {
namespace {

// A number, or the control's own size as `letter` with a sign before it and a number after it: "-w+5".
int Distance(std::string_view text, std::string_view letter, int own_size) {
  if (!Contains(text, letter)) return NumberIn(FirstWord(text)).value_or(0);
  // With an own size of 100, "-w+5" gives -100 + 5 = -95.
  const int sign = Contains(text, "-" + std::string(letter)) ? -1 : 1;
  return sign * own_size + NumberIn(WordAfter(text, letter)).value_or(0);
}

}  // namespace

Rect PositionInParent(std::string_view item, Rect box, Size parent) {
  const auto amount = [item](int side) {
    return Contains(item, "%") ? PercentOf(DigitsIn(item), side) : DigitsIn(item);
  };
  if (HasKey("pos-l:", item)) box.left = amount(parent.width);
  // The amount is measured to the left edge: in a parent 500 wide, "pos-r:120" gives 380, where a
  // control 120 wide just touches the right side. If an item names both sides, the later test
  // wins.
  if (HasKey("pos-r:", item)) box.left = parent.width - amount(parent.width);
  if (HasKey("pos-t:", item)) box.top = amount(parent.height);
  if (HasKey("pos-b:", item)) box.top = parent.height - amount(parent.height);
  return box;
}

Rect AlignBeside(std::string_view item, Rect box, const Rect& target) {
  const auto across = [&](std::string_view key) { return Distance(After(item, key), "w", box.width); };
  const auto down = [&](std::string_view key) { return Distance(After(item, key), "h", box.height); };
  if (HasKey("r:", item)) box.left = target.left + target.width + across("r:");
  // "l:-w" sets a control directly before its target: with the target at 200 and a control 80
  // wide, left becomes 120.
  if (HasKey("l:", item)) box.left = target.left + across("l:");
  if (HasKey("t:", item)) box.top = target.top + down("t:");
  if (HasKey("b:", item)) box.top = target.top + target.height + down("b:");
  return box;
}

std::optional<TAlignment> TextAlignmentFor(std::string_view value, Device device) {
  value = Before(value, ".");
  const std::string part = DeviceKey(value, device);
  // Without a part for the device, a desktop takes the first word, but other devices compare the
  // whole value. "center x" therefore centres on a desktop and gives nothing elsewhere.
  const std::string word =
      part.empty() ? std::string(device.desktop() ? FirstWord(value) : value) : SplitValue(part, value);
  if (word == "left") return taLeftJustify;
  if (word == "right") return taRightJustify;
  if (word == "center") return taCenter;
  return std::nullopt;
}

}  // namespace korvel
