// Directives of the geometry pass that fit a caption to the device, beside "caption-dots:" (dots.h).
#pragma once

#include <optional>
#include <string_view>

#include "framework/layout/device.h"
#include "platform/ui/basic_controls.h"

namespace korvel {

// In points, by the value of "fontsize-r:"; nothing when it names no size for the device.
std::optional<int> FontSizeFor(std::string_view value, Device device);

// "caption-hide:", for a caption that is an icon and a span with the text.
void HideCaptionText(TUniBitBtn& button, Device device);

}  // namespace korvel
