// Bars that stand in for the tab strip of a page control of the same form. A label that names no page
// control keeps its caption.
#pragma once

#include "framework/layout/bootstrap/element.h"

namespace korvel {

void RenderTabBar(LabelElement& element);
void RenderPillBar(LabelElement& element);
void RenderCardTabBar(LabelElement& element);

}  // namespace korvel
