// A caption that a pass keeps in the control's hint while it shows something else in its place.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace korvel {

// The text that stands beside an icon.
inline constexpr std::string_view kCaptionKey = "caption:";

// A caption may come from a user, so it can neither end its item nor open another key.
void StoreCaption(TUniControl& control, std::string_view key, std::string_view html);
// Empty when there is none.
std::string StoredCaption(const TUniControl& control, std::string_view key);

}  // namespace korvel
