// Boxes around a label's caption. Each clears the label's hint, so that it is wrapped once.
#pragma once

#include "framework/layout/bootstrap/element.h"

namespace korvel {

void RenderAlertBox(LabelElement& element);
void RenderFeatureTile(LabelElement& element);
void RenderBootstrapAlert(LabelElement& element);

// Turns a caption that holds an alert in the markup of older forms into a "bsalert:" hint and its text.
void ConvertLegacyAlert(TUniLabel& label);

}  // namespace korvel
