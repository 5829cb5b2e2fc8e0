// What the captions of labels and of buttons are both built from.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace korvel {

// "fas" and "user" give "fas fa-user"; a family that does not begin with "fa" is of the "picto" set.
std::string IconClasses(std::string_view family, std::string_view name);

// The icon that "field-ico:" or "ico:" names, such as "fas-user 2x"; empty for none. In a right-to-left
// session the control gets the class that the icon's "rtl:" sub-key names.
std::string TakeIcon(TUniControl& control, std::string_view hint);

// The HTML of the "badge:" item; empty without one.
std::string BadgeOf(std::string_view hint);

// A caption with a badge behind it, and the caption again: passes repeat, and must not wrap it twice.
std::string WithBadge(std::string_view caption, std::string_view badge);
std::string_view WithoutBadge(std::string_view caption);

// Whether the caption's text stays beside the icon.
bool KeepsTextBesideIcon(std::string_view hint);

// The text to show beside the icon on this device. As the icon takes the caption's place, the first call
// keeps `caption` with the control, where later ones find it, unless the hint names one as "caption:".
std::string TextBesideIcon(TUniControl& control, std::string_view hint, std::string_view caption);

}  // namespace korvel
