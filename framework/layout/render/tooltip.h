#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace korvel {

// Its texts are HTML from the form's author, in which a backslash begins a script's escape.
struct Tooltip {
  std::string text;
  std::string title = {};
  std::string classes = {};
  int width = 0;
  int dismiss_delay = 0;  // milliseconds
};

// From the "hint:" item and its sub-keys.
Tooltip ReadTooltip(std::string_view hint);

// Takes the place of whatever else the control was to do "afterrender".
void AttachTooltip(TUniControl& control, const Tooltip& tooltip);

}  // namespace korvel
