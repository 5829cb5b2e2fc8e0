// The control renderer: turns hint directives into tooltips, side buttons, media, classes and icon captions.
#pragma once

#include <string_view>

#include "platform/ui/control.h"

namespace korvel {

// For all of a form's or frame's controls, or for `only`. It may run any number of times: what it creates it
// finds again by name. The first failure ends it, and is shown in the plain message box.
void zk_RenderControlsExecute(TComponent& form, std::string_view menu_color, TUniControl* only);

}  // namespace korvel
