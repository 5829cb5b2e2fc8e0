// The responsive grid: sizes and places the controls named "zkBlock1" to "zkBlock5000", in that order.
#pragma once

#include "framework/layout/grid/grid.h"
#include "platform/ui/control.h"

namespace korvel {

// Leaves each block's span in its tag. Reports its own errors.
void zkBlocks(TUniControl& Form, const Grid& grid);

}  // namespace korvel
