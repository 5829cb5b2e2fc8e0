// Directives that move a control, and the one that aligns its text. Each gives the box that results.
#pragma once

#include <optional>
#include <string_view>

#include "framework/layout/device.h"
#include "platform/ui/control.h"

namespace korvel {

// "pos-l:", "pos-r:", "pos-t:" and "pos-b:". Each places the left or the top edge, even when it measures
// from the parent's far side.
Rect PositionInParent(std::string_view item, Rect box, Size parent);

// "align:" with its sub-keys "r:", "l:", "t:" and "b:".
Rect AlignBeside(std::string_view item, Rect box, const Rect& target);

// By the value of "alignment:"; nothing when it names none for the device.
std::optional<TAlignment> TextAlignmentFor(std::string_view value, Device device);

}  // namespace korvel
