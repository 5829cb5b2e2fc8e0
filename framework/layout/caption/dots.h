// "caption-dots:", which cuts a label's caption to fit the device. Both passes come here: the geometry pass
// to cut, the renderer to build from the whole caption and cut what it built.
#pragma once

#include <string>
#include <string_view>

#include "framework/layout/device.h"
#include "platform/ui/basic_controls.h"

namespace korvel {

// Whether the label still shows what the cut left. A caption set since, dots or not, is a new one.
bool IsCut(const TUniLabel& label);
// The caption as it was before the cut, or the caption itself when it is not a cut one.
std::string WholeCaption(const TUniLabel& label);

// Changes markup, such as an icon's class, in the caption as shown and in the whole caption behind a cut,
// so that the cut is still known. Any other change of a caption makes it a new one.
void ReplaceInCaption(TUniLabel& label, std::string_view from, std::string_view to);

// Cuts the whole caption's text for the device and keeps its markup, so that a link, a badge or an icon
// survives; shows it whole on a device that no rule names.
void ShortenCaption(TUniLabel& label, Device device);

}  // namespace korvel
