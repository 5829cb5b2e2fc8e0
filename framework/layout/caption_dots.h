// "caption-dots:", which cuts a label's caption to fit the device.
#pragma once

#include "framework/layout/device.h"
#include "platform/ui/basic_controls.h"

namespace korvel {

// Cuts the caption's text and keeps its markup, so that a link or a badge survives. The full caption is kept
// in the hint, and comes back on other devices.
void ShortenCaption(TUniLabel& label, Device device);

// For a renderer that has built the caption afresh from its whole text: cuts it as the geometry pass last
// did, so that the passes agree whichever runs last. A caption that the geometry pass leaves alone stays.
void ShortenRebuiltCaption(TUniLabel& label, Device device);

}  // namespace korvel
