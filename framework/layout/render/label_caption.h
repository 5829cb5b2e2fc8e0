#pragma once

#include <string_view>

#include "platform/ui/basic_controls.h"

namespace korvel {

// Makes the caption HTML, and gives it the icon, link and badge that the hint names.
void RenderLabel(TUniLabel& label, std::string_view hint);

}  // namespace korvel
