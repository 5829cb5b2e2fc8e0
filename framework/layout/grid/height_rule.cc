/*
 * Derives a block's height from the "hr:" rule in its hint and then applies the limits. RuleHeight
 * isolates the rule and takes one of three ways: a plain height with an optional offset, a share
 * of the parent, or an entry chosen by screen class, which zk_EvalBlockHeight reads. An empty
 * result means that the rule gives no answer, and the block keeps its height. LimitHeight is a
 * separate step for the caller to run on the result.
 */
#include "framework/layout/grid/height_rule.h"

#include <algorithm>
#include <cmath>

#include "framework/layout/size_limit.h"

namespace korvel {
namespace {

using enum ScreenClass;

constexpr int kDefaultHeight = 52;

std::string RuleIn(std::string_view hint) {
  constexpr size_t kBarWithin = 100;
  const std::string_view rest = After(hint, "hr:");
  // The rule ends at a bar if one comes within 100 characters, and otherwise at the closing
  // brackets. Lowering the case affects control names in the rule as well.
  const std::string_view rule = Before(rest, Contains(FirstChars(rest, kBarWithin), "|") ? "|" : "]]");
  return AsciiLower(Trim(RemoveAll(RemoveAll(rule, "|"), "]")));
}

// A reference, an operator and a number, such as "parent/2".
std::optional<int> Calculate(std::string_view expression, const BlockSurroundings& block) {
  const size_t at = expression.find_first_of("+-*/");
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view name = expression.substr(0, at);
  const std::optional<int> height = name == "parent" ? block.parent_height : block.height_of(name);
  if (!height) return std::nullopt;

  const char operation = expression[at];
  // A missing number leaves the height unchanged for "+", "-" and "/", but "*" then gives 0. The
  // 64-bit type keeps the arithmetic from overflowing before ToPixels. "parent/2" with a parent
  // 301 high gives 150.
  const int64_t operand = NumberIn(expression.substr(at + 1)).value_or(operation == '/' ? 1 : 0);
  switch (operation) {
    case '+':
      return ToPixels(*height + operand);
    case '-':
      return ToPixels(*height - operand);
    case '*':
      return ToPixels(*height * operand);
    default:
      // Division by zero gives no result, and zk_EvalBlockHeight then falls back to the block's
      // current height.
      return operand == 0 ? std::nullopt : std::optional(ToPixels(*height / operand));
  }
}

std::optional<int> HeightByClass(std::string_view rule, BlockSurroundings block, const Grid& grid) {
  // The "md" entry comes first on every screen, so it is what "self" means in the others.
  std::optional<int> md;
  // The block is a copy, so changing its height affects this calculation alone. With "md-300
  // xl-self", an xl screen gets 300.
  if (HasEntry(rule, kMd)) md = block.height = std::max(zk_EvalBlockHeight(block, rule, kMd), 0);

  const bool as_small = grid.screen == kMd && grid.device.mobile && HasEntry(rule, kSm);
  const ScreenClass screen = as_small ? kSm : grid.screen;
  if (screen == kBeyond) return md;
  if (screen != kMd && HasEntry(rule, screen)) return zk_EvalBlockHeight(block, rule, screen);
  // Small screens without their own entry get 52 even if there is an "md" entry, while larger ones
  // inherit it.
  return screen <= kSm ? kDefaultHeight : md.value_or(kDefaultHeight);
}

int ShareOfParent(std::string_view rule, const BlockSurroundings& block) {
  // Half of a parent 301 high is 150.5 and rounds to 151. Without a parent the share is 0.
  return ToPixels(
      std::llround(block.parent_height.value_or(0) * static_cast<double>(DigitsIn(rule, 100)) / 100));
}

int BaseHeight(std::string_view rule, const BlockSurroundings& block, Device device) {
  std::optional<int> height = NumberIn(FirstWord(rule));
  if (HasLetters(FirstChars(rule, 2)))
    height = Contains(rule, "parent") ? block.parent_height : block.height_of(FirstWord(rule));

  // Here " mobile-" speaks of upright screens alone.
  const std::string part = DeviceKey(rule, device, " ");
  // "300 mobile-200" gives 200 on an upright phone and 300 on one held sideways.
  if (part.empty() || (part == " mobile-" && !device.portrait)) return height.value_or(0);
  return NumberIn(SplitValue(Trim(part), rule)).value_or(height.value_or(0));
}

// The value of "off:": a number, or a control whose height counts, as in "labTitle+10".
int Offset(std::string_view rule, const BlockSurroundings& block, const Grid& grid) {
  const std::string value = zk_GetCmdValue("off:", rule);
  // The order matters: a part for the device beats the plain number, and the text is tried as a
  // control name only when both are absent. A name that is not found gives 0.
  if (const std::string part = DeviceKey(value, grid.device, "off-"); !part.empty())
    return OffsetValue(part, value, grid.offset).value_or(0);
  if (const std::optional<int> number = OffsetValue("off:", rule, grid.offset)) return *number;
  const std::optional<int> height = block.height_of(Before(value, "+"));
  return height ? *height + NumberIn(WordAfter(value, "+")).value_or(0) : 0;
}

int PlainHeight(std::string_view rule, std::string_view hint, const BlockSurroundings& block,
                const Grid& grid) {
  const int height = BaseHeight(rule, block, grid.device);
  if (!Contains(rule, " off:")) return height;
  // An offset also takes off the grid's own, unless the hint gives up the bottom gap: "parent
  // off:20" with a parent 500 high and a grid offset of 15 gives 465, or 480 with
  // "noborder-bottom".
  return height - Offset(rule, block, grid) - (GapsOf(hint, grid.device).bottom ? grid.offset : 0);
}

}  // namespace

int zk_EvalBlockHeight(const BlockSurroundings& block, std::string_view rule, ScreenClass screen) {
  constexpr size_t kMostDigits = 5;
  const std::string_view entry = After(rule, EntryOf(screen));
  const std::string_view word = FirstWord(Trim(entry));
  // Only the first five characters count, so 123456 is read as 12345. An entry with no number
  // keeps the height, whereas an unknown control name further down gives 0.
  if (!HasLetters(word)) return NumberIn(FirstWord(FirstChars(entry, kMostDigits))).value_or(block.height);
  if (Contains(word, "("))
    return Calculate(RemoveAll(RemoveAll(word, "("), ")"), block).value_or(block.height);
  return word == "self" ? block.height : block.height_of(word).value_or(0);
}

int RuleHeight(std::string_view hint, const BlockSurroundings& block, const Grid& grid) {
  if (!Contains(hint, "hr:")) return block.height;
  const std::string written = RuleIn(hint);
  // "-top" has to go before the rule is read, as its minus sign would pass for an operator. The
  // written form is kept to tell later whether it was there.
  const std::string rule = RemoveAll(written, "-top");

  std::optional<int> height;
  if (!HasAnyEntry(rule)) {
    height = PlainHeight(rule, hint, block, grid);
  } else {
    height = Contains(rule, "%") ? ShareOfParent(rule, block) : HeightByClass(rule, block, grid);
  }
  if (!height) return block.height;
  // With "-top", a block at 120 in a parent 600 high gets 480 and so ends at the parent's bottom.
  // Negative results become 0.
  return std::max(*height - (Contains(written, "-top") ? block.top : 0), 0);
}

int LimitHeight(int height, std::string_view hint, Device device) {
  for (const LimitKey key : {kMinHeight, kMaxHeight, kFixedHeight})
    height = ReadLimit(key, hint, device, FirstWordFor::kAllDevices).Apply(height);
  return height;
}

}  // namespace korvel
