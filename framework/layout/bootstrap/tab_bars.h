// Bars that stand in for the tab strip of a page control of the same form. A label that names no page
// control keeps its caption.
#pragma once

#include "framework/layout/bootstrap/element.h"
#include "platform/ui/page_control.h"

namespace korvel {

// A page whose hint holds "closebtn:false" closes from no button of its own tab, be it on a bar or on the
// page control's strip; it still closes with all the others.
bool IsPinnedPage(const TUniTabSheet& page);

void RenderTabBar(LabelElement& element);
void RenderPillBar(LabelElement& element);
void RenderCardTabBar(LabelElement& element);

}  // namespace korvel
