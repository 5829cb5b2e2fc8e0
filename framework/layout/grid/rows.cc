// Sizes are read back from the blocks after every change, because a docked block keeps what its alignment
// gives it.
#include "framework/layout/grid/rows.h"

#include <algorithm>
#include <map>

#include "framework/layout/measures.h"
#include "framework/layout/size_limit.h"

namespace korvel {
namespace {

using Blocks = std::span<TUniControl* const>;

// The widths that a block's limits name, by the part of their values that did.
struct NamedWidths {
  int orientation = 0;
  int any_mobile = 0;
  int desktop = 0;

  // 0 or less for none.
  int ForThisDevice() const { return orientation > 0 ? orientation : any_mobile > 0 ? any_mobile : desktop; }
};

NamedWidths LimitWidth(TUniControl& block, Device device) {
  NamedWidths named;
  for (const LimitKey key : kWidthLimits) {
    const SizeLimit limit = ReadLimit(key, block.hint(), device);
    const int pixels = limit.pixels.value_or(block.width());
    if (limit.part == SizeLimit::kOrientation) named.orientation = pixels;
    if (limit.part == SizeLimit::kAnyMobile) named.any_mobile = pixels;
    if (limit.part == SizeLimit::kFirstWord) named.desktop = pixels;
    block.set_width(limit.Apply(block.width()));
  }
  return named;
}

// A block on its way into a row, with the blocks of the same parent before and after it.
struct Entrant {
  TUniControl& block;
  TUniControl* previous;
  TUniControl* next;
  Gaps gaps;
  NamedWidths named = {};

  int room() const { return block.parent()->width(); }
  int next_width() const { return next ? next->width() : 0; }
};

// The row that one parent is filling.
class Row {
 public:
  explicit Row(const Grid& grid) : grid_(grid) {}

  void Take(Entrant entrant) {
    SetWidths(entrant);
    if (entrant.block.width() > 0) Count(entrant);
    Position(entrant);
    next_top_.reset();
    const bool full = columns_ == grid_.columns || filled_ + entrant.next_width() >= entrant.room();
    if (full) End(entrant);
    opens_row_ = full;
  }

 private:
  // In whole numbers, so that no pixel is lost to rounding.
  int SpanWidth(int span, int room, int less) const {
    const int64_t columns = grid_.columns;
    return std::max(ToPixels((int64_t{span} * (room - grid_.gap) - less * columns) / columns), 0);
  }

  int GapIf(bool kept) const { return kept ? grid_.gap : 0; }

  // The next block gets a first width too, which tells whether it will fit.
  void SetWidths(Entrant& entrant) const {
    auto& [block, previous, next, gaps, named] = entrant;
    block.set_width(SpanWidth(block.tag(), entrant.room(), grid_.gap) + GapIf(!gaps.left));
    named = LimitWidth(block, grid_.device);
    if (next) next->set_width(SpanWidth(next->tag(), entrant.room(), GapIf(gaps.right)));
  }

  void Count(const Entrant& entrant) {
    TUniControl& block = entrant.block;
    filled_ += GapIf(entrant.gaps.right);
    columns_ += block.tag();
    const bool last =
        columns_ == grid_.columns || filled_ + block.width() + entrant.next_width() >= entrant.room();
    const int widened = block.width() + grid_.gap;
    if (last && !entrant.gaps.right && entrant.named.desktop == 0 && widened <= entrant.room())
      block.set_width(widened);
    filled_ += block.width();
  }

  void Position(const Entrant& entrant) const {
    const auto& [block, previous, next, gaps, named] = entrant;
    int left = GapIf(gaps.left);
    int top = GapIf(gaps.top);
    if (next_top_) {
      top = std::max(*next_top_ - GapIf(!gaps.top), 0);
    } else if (previous) {
      const int space = previous->width() > 0 ? grid_.offset : 0;
      left = previous->left() + previous->width() + space - GapIf(!gaps.left);
      top = std::max(previous->top(), 0);
    }
    block.set_bounds({left, top, block.width(), block.height()});
  }

  void End(const Entrant& entrant) {
    next_top_ = entrant.block.top() + entrant.block.height() + grid_.gap;
    if (entrant.block.width() > 0 && !entrant.gaps.right) ReachRightEdge(entrant);
    columns_ = filled_ = 0;
  }

  // The block ends at its parent's right edge, not past it: measured from its own left, since the row's sum
  // leaves out the gap before the row's first block. A block with a width of its own moves to the edge, and
  // the one before it in its row takes up the difference.
  void ReachRightEdge(const Entrant& entrant) const {
    const auto& [block, previous, next, gaps, named] = entrant;
    block.set_width(std::max(entrant.room() - block.left(), 0));
    const int own_width = named.ForThisDevice();
    if (own_width <= 0) return;
    const int surplus = block.width() - own_width;
    block.set_bounds({block.left() + surplus, block.top(), own_width, block.height()});
    if (previous && !opens_row_) previous->set_width(previous->width() + surplus);
  }

  const Grid& grid_;
  int64_t columns_ = 0;
  // Widths and gaps.
  int64_t filled_ = 0;
  // Set from the end of one row until the next has its first block.
  std::optional<int> next_top_;
  // Whether the block being taken is the first of its row.
  bool opens_row_ = true;
};

// The listed neighbours of a block within its parent.
TUniControl* zk_PrevVisibleBlock(Blocks blocks, size_t index) {
  for (size_t at = index; at-- > 0;) {
    if (blocks[at]->parent() == blocks[index]->parent()) return blocks[at];
  }
  return nullptr;
}

TUniControl* NextBlock(Blocks blocks, size_t index) {
  const Blocks later = blocks.subspan(index + 1);
  const auto found = std::ranges::find(later, blocks[index]->parent(), &TUniControl::parent);
  return found == later.end() ? nullptr : *found;
}

}  // namespace

void FlowIntoRows(Blocks blocks, const Grid& grid) {
  std::map<const TUniControl*, Row> rows;
  for (size_t index = 0; index < blocks.size(); ++index) {
    TUniControl& block = *blocks[index];
    if (!block.parent()) continue;
    Row& row = rows.try_emplace(block.parent(), grid).first->second;
    row.Take({.block = block,
              .previous = zk_PrevVisibleBlock(blocks, index),
              .next = NextBlock(blocks, index),
              .gaps = GapsOf(block.hint(), grid.device)});
  }
}

}  // namespace korvel
