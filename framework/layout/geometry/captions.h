// Directives that fit a caption to the device.
#pragma once

#include <optional>
#include <string_view>

#include "framework/layout/device.h"
#include "platform/ui/basic_controls.h"

namespace korvel {

// In points, by the value of "fontsize-r:"; nothing when it names no size for the device.
std::optional<int> FontSizeFor(std::string_view value, Device device);

// "caption-dots:". The full caption is kept in the hint, and comes back on other devices.
void ShortenCaption(TUniLabel& label, Device device);

// "caption-hide:", for a caption that is an icon and a span with the text.
void HideCaptionText(TUniBitBtn& button, Device device);

}  // namespace korvel
