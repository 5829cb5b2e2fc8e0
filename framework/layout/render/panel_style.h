#pragma once

#include <string_view>

#include "platform/ui/basic_controls.h"

namespace korvel {

// Adds the classes of a grid block's entry animation to the "cls:" item of its hint, once.
void AddEntryAnimation(TUniCustomPanel& panel, std::string_view hint);

// The colour and the classes that a panel's name and its "cls:", "round:" and "border:" items ask for.
void StylePanel(TUniCustomPanel& panel, std::string_view hint, std::string_view menu_color);

}  // namespace korvel
