// What an edit runs in the browser when it is drawn, gains the focus and loses it.
#pragma once

#include <string_view>

#include "platform/ui/edits.h"

namespace korvel {

// Has the edit raise "_onFocus" and "_onBlur", and change colour meanwhile unless it says "focus-color:off".
// Throws EConvertError for a text that is no colour.
void zk_SetFocusColors(const TComponent& owner, TUniControl& edit, std::string_view edit_color,
                       std::string_view focus_color, std::string_view font_color);

// Replaces the "afterrender" handler by one that sets up the keyboard.
void SetAfterRender(TUniCustomEdit& edit);

}  // namespace korvel
