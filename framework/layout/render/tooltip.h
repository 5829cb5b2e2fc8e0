#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace korvel {

// Its texts come from the form's author, and go into the script as they are.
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
