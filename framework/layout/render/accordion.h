// A control with a "collapse:" item is the header of a section: a click folds or unfolds the block that it
// names. Headers that are named alike but for a final two-digit number keep one section open at a time.
#pragma once

#include <string_view>

#include "platform/ui/control.h"

namespace korvel {

// Gives a header its look, its click handler and, the first time, its first state. May rewrite its hint.
void SetUpAccordionHeader(TComponent& owner, TUniControl& header);

// Toggles the header's section, or folds it when `initial` is set, and lays the owner out again.
void zk_CollapseExpand(TComponent& sender, TComponent& owner, TUniControl& header, bool initial);

}  // namespace korvel
