#pragma once

#include "platform/ui/basic_controls.h"

namespace korvel {

// Scroll boxes that fill their parent do so by anchors from now on, unless they say "scrollbox:reset-off".
void zk_ResetScrollBoxes(const TComponent& form);

// Scrolls each of the owner's scroll boxes back to its start.
void zk_ResetScrollPositions(const TComponent& owner);

// The nearest scroll box among the control's four nearest ancestors, or null.
TUniScrollBox* zk_GetLayoutParent(const TUniControl* control);

}  // namespace korvel
