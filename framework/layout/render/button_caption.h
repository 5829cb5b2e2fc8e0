#pragma once

#include <string_view>

#include "platform/ui/basic_controls.h"

namespace korvel {

// Gives a button the icon, badge, classes and click handler that its hint names.
void RenderButton(TUniCustomButton& button, std::string_view hint);

}  // namespace korvel
