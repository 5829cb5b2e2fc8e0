// Where a form stands on the screen, by its hint.
#pragma once

#include <string>
#include <string_view>

#include "framework/layout/device.h"
#include "platform/ui/geometry.h"

namespace korvel {

struct FormRoom {
  Size screen;
  // The screen's width less the side menu's.
  int full_width;
  Device device;
};

// The bracketed hint with `size` as the form's nominal one, for each side that it does not name yet.
std::string WithRecordedSize(std::string_view hint, Size size);

// "width:max" and "height:max".
Rect WithMaximums(std::string_view hint, Rect box, const FormRoom& room);

// The box of a form whose hint has its size recorded.
Rect FormBox(std::string_view name, std::string_view hint, Rect box, const FormRoom& room);

// A detail form fills the screen but for the margins that its corner leaves.
Rect DetailFormBox(std::string_view hint, Rect box, Size screen);

}  // namespace korvel
