// Reads the lines that zk_BuildMenuItem writes. Pure functions.
#pragma once

#include <string>
#include <string_view>

#include "framework/state/menu_state.h"

namespace korvel {

// The number of "]" that the line begins with.
int MenuLevelOf(std::string_view line);

// The HTML of a group's or a title's node.
std::string GroupNodeText(std::string_view line);

// An item's record, less its permission. `Option` is the HTML of its node.
rgSide_Menu ParseMenuItem(std::string_view line);

}  // namespace korvel
