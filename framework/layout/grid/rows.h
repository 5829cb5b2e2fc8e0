// The flow of blocks into the rows of their parents.
#pragma once

#include <span>

#include "framework/layout/grid/grid.h"
#include "platform/ui/control.h"

namespace korvel {

// Gives the blocks, whose tags hold their spans, their widths and places.
void FlowIntoRows(std::span<TUniControl* const> blocks, const Grid& grid);

}  // namespace korvel
