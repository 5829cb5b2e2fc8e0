// "hr:" and the height limits: how high a block is by itself.
#pragma once

#include <optional>
#include <string_view>

#include "framework/layout/grid/grid.h"
#include "framework/layout/measures.h"

namespace korvel {

// What a height rule can refer to.
struct BlockSurroundings {
  int top = 0;
  int height = 0;
  std::optional<int> parent_height = {};
  HeightLookup height_of = {};
};

// The height that the rule's entry for that class gives, such as "md-120" or "md-(labName+10)".
int zk_EvalBlockHeight(const BlockSurroundings& block, std::string_view rule, ScreenClass screen);

// By the hint's "hr:"; the block's own height without one.
int RuleHeight(std::string_view hint, const BlockSurroundings& block, const Grid& grid);

int LimitHeight(int height, std::string_view hint, Device device);

}  // namespace korvel
