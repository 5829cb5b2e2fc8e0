// "hr-childs:", a block that is as high as the rows of its child blocks, or collapsed.
#pragma once

#include <span>
#include <string_view>

#include "framework/layout/grid/grid.h"
#include "platform/ui/control.h"

namespace korvel {

inline constexpr std::string_view kNestedKey = "hr-childs:";
// Despite its name, this mark in that key's value means folded. The folded height follows it.
inline constexpr std::string_view kFoldedMark = "expanded-";

// The height that the block had when the grid first saw it; 0 before that.
int CollapsedHeight(const TUniControl& block);

// Whether the value of "hr-childs:" has the block expanded on this screen.
bool ShownExpanded(std::string_view value, ScreenClass screen, Device device);

// Whether a child block with this hint leaves a gap below the row that it ends.
bool LeavesGapAfterRow(std::string_view hint, Device device);

// Innermost first, so that the blocks around a folded one shrink with it. Also records
// "hr-sumchild:COLLAPSED=EXPANDED" for the accordion. Throws EConvertError for a child block whose name
// has no number.
void SetNestedHeights(std::span<TUniControl* const> blocks, const TComponent& form, const Grid& grid);

}  // namespace korvel
