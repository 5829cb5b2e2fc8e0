// Bars that stand in for the tab strip of a page control of the same form. A label that names no page
// control keeps its caption.
#pragma once

#include "framework/layout/bootstrap/element.h"
#include "platform/ui/page_control.h"

namespace korvel {

// A page whose hint holds "closebtn:false" has no close button on a bar, and a tab that the shell opens so
// has none on the page control's own strip either. It still closes with all the others.
bool IsPinnedPage(const TUniTabSheet& page);

void RenderTabBar(LabelElement& element);
void RenderPillBar(LabelElement& element);
void RenderCardTabBar(LabelElement& element);

}  // namespace korvel
