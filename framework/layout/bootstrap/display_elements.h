// Elements that raise no events. Nothing reads what the user types into these inputs.
#pragma once

#include "framework/layout/bootstrap/element.h"

namespace korvel {

// Only when the directive opens with one of "bsh1:" to "bsh6:"; it then leaves what remains of it.
void RenderHeading(LabelElement& element);

void RenderHtmlLabel(LabelElement& element);
void RenderSubmitButton(LabelElement& element);
void RenderButtonGroup(LabelElement& element);

void RenderTextInput(LabelElement& element);
void RenderEmailInput(LabelElement& element);
void RenderPasswordInput(LabelElement& element);
void RenderTextArea(LabelElement& element);
void RenderDateInput(LabelElement& element);

}  // namespace korvel
