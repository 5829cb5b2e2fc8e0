// The Bootstrap pass: turns labels into Bootstrap elements, fills HTML frames and dresses panels as cards.
#pragma once

#include "platform/ui/component.h"

namespace korvel {

// For all of a form's or frame's controls, or for `pOnlyThisObj`. Tab bars begin at the page `window_start`,
// and show fewer pages on a `phone`; the other flags and numbers are not read. A control that fails gets an
// error box, and the pass goes on.
void zk_BootStrapRenderExecute(TComponent* pForm, bool pUpdateDBFields, int window_start, int window_end,
                               bool phone, bool landscape, TComponent* pOnlyThisObj);

}  // namespace korvel
