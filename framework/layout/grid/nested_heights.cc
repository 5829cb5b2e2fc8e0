#include "framework/layout/grid/nested_heights.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/layout/lookup.h"
#include "framework/layout/measures.h"
#include "framework/text/string_helpers.h"
#include "platform/base/number.h"

namespace korvel {
namespace {

constexpr std::string_view kHeightsKey = "hr-sumchild:";
constexpr std::string_view kClippedClass = "zk-scrollbar-hidden";

std::vector<const TUniControl*> ChildBlocks(const TUniControl& block, const TComponent& form) {
  std::vector<int> numbers;
  for (const TUniControl* child : block.children()) {
    if (child->enabled() && Contains(AsciiLower(child->name()), "zkblock"))
      numbers.push_back(StrToInt(DigitsOnly(child->name())));
  }
  std::ranges::sort(numbers);
  std::vector<const TUniControl*> children;
  for (const int number : numbers) {
    if (const TUniControl* child = FindControl(fmt::format("zkBlock{}", number), &form))
      children.push_back(child);
  }
  return children;
}

// Adds up rows, each as high as its last block. A row that a block leaves open, because its last child has
// no height, runs on into the next block's children.
class RowCounter {
 public:
  explicit RowCounter(const Grid& grid) : grid_(grid) {}

  // With the gaps; nothing when no row has a height.
  std::optional<int> HeightOf(std::span<const TUniControl* const> children) {
    int64_t rows = 0;
    int64_t gaps = grid_.gap;
    for (const TUniControl* const& child : children) {
      if (child->height() <= 0) continue;
      columns_ += child->tag();
      if (columns_ < grid_.columns && &child != &children.back()) continue;
      columns_ = 0;
      rows += child->height();
      if (LeavesGapAfterRow(child->hint(), grid_.device)) gaps += grid_.gap;
    }
    return rows > 0 ? std::optional(ToPixels(rows + gaps)) : std::nullopt;
  }

 private:
  const Grid& grid_;
  int64_t columns_ = 0;
};

void SetNestedHeight(TUniControl& block, std::optional<int> of_children, const Grid& grid) {
  int collapsed = CollapsedHeight(block);
  if (collapsed < 1) collapsed = block.height();
  // An empty block that is expanded already has its gap, and would else grow with every pass.
  const bool has_gap = NumberIn(After(zk_GetCmdValue(kHeightsKey, block.hint()), "=")) == block.height();
  const int expanded = of_children.value_or(block.height() + (has_gap ? 0 : grid.gap));
  block.set_hint(zk_SetCmdValue(fmt::format("{}={}", collapsed, expanded), kHeightsKey, block.hint()));

  if (Contains(block.hint(), kFoldedMark)) {
    block.set_height(NumberIn(SplitValue(kFoldedMark, block.hint())).value_or(0));
    zk_AddCls(block, kClippedClass);
    return;
  }
  zk_RemoveCls(block, kClippedClass);
  const std::string classes = zk_GetCmdValue(kNestedKey, block.hint());
  block.set_height(ShownExpanded(classes, grid.screen, grid.device) ? expanded : collapsed);
}

int Depth(const TUniControl& block) {
  int depth = 0;
  for (const TUniControl* parent = block.parent(); parent; parent = parent->parent()) ++depth;
  return depth;
}

// Innermost first, so that a block counts its children at the heights that this pass gives them.
std::vector<TUniControl*> InnermostFirst(std::span<TUniControl* const> blocks) {
  std::vector<std::pair<int, TUniControl*>> nested;
  for (TUniControl* block : blocks) {
    if (Contains(block->hint(), kNestedKey)) nested.emplace_back(Depth(*block), block);
  }
  std::ranges::stable_sort(nested, std::greater{}, &std::pair<int, TUniControl*>::first);
  std::vector<TUniControl*> ordered;
  for (const auto& [depth, block] : nested) ordered.push_back(block);
  return ordered;
}

}  // namespace

int CollapsedHeight(const TUniControl& block) {
  return NumberIn(Before(zk_GetCmdValue(kHeightsKey, block.hint()), "=")).value_or(0);
}

bool ShownExpanded(std::string_view value, ScreenClass screen, Device device) {
  using enum ScreenClass;
  const auto named = [value](ScreenClass one) { return Contains(value, std::string(EntryOf(one)) + "exp"); };
  if (screen <= kSm) return named(screen);
  if (screen == kBeyond) return named(kMd);
  return (device.mobile && screen != k8k) || named(screen) || named(kMd);
}

bool LeavesGapAfterRow(std::string_view hint, Device device) {
  const std::string items = zk_NormalizeCmd(hint) + '|';
  const auto holds = [&](const std::string& word) {
    return Contains(items, word + '|') || Contains(items, word + (device.mobile ? ":mobile" : ":desktop"));
  };
  return !holds("noborder-all") &&
         !holds(Contains(items, "noborder-top") ? "noborder-top" : "noborder-bottom");
}

void SetNestedHeights(std::span<TUniControl* const> blocks, const TComponent& form, const Grid& grid) {
  RowCounter rows(grid);
  for (TUniControl* block : InnermostFirst(blocks)) {
    if (block->height() > 0) SetNestedHeight(*block, rows.HeightOf(ChildBlocks(*block, form)), grid);
  }
}

}  // namespace korvel
