// A caption that a pass keeps in the control's hint while it shows something else in its place.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace korvel {

// The text that stands beside an icon.
inline constexpr std::string_view kCaptionKey = "caption:";

// A caption may come from a user, and readers search the whole hint for keys and for words such as " 2x"
// or "append". So it is kept without a blank, a line break or any sign that separates or opens a key, and
// can never change what the hint says. A caption stored again takes the whole place of the earlier one.
void StoreCaption(TUniControl& control, std::string_view key, std::string_view html);
// Empty when there is none.
std::string StoredCaption(const TUniControl& control, std::string_view key);

}  // namespace korvel
