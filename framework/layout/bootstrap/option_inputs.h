// Check boxes, switches and radio items. Their state is the label's tag: a click goes to the dispatcher,
// which changes the tag and has the label drawn again.
#pragma once

#include "framework/layout/bootstrap/element.h"

namespace korvel {

void RenderCheckBox(LabelElement& element);
void RenderSwitch(LabelElement& element);
void RenderRadioItem(LabelElement& element);

}  // namespace korvel
