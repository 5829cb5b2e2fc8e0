// Colours as style sheets and scripts write them: "#RRGGBB".
#pragma once

#include <string>
#include <string_view>

#include "platform/base/color.h"

namespace korvel {

// clNone for a text that does not begin with "#", and `fallback` for digits that are not hexadecimal.
// The pairs are read at fixed places, so "#FFF" is not white.
TColor HtmlToColor(std::string_view text, TColor fallback);

// Meaningful for plain colours alone.
std::string ColorToHtml(TColor color);

// From a name such as "clRed" or a number such as "$00373737". Throws EConvertError.
std::string ColorNameToHtml(std::string_view name);

}  // namespace korvel
