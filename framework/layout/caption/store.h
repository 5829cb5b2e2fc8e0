// Captions that the passes keep beside a control while it shows something else in their place: the whole
// caption of a cut one, and the text beside an icon.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace korvel {

// What a pass keeps of a caption, under one name each.
enum class Kept {
  // The text beside an icon. A form's author may also write it in the hint as "caption:", which then wins.
  kTextBesideIcon,
  // The caption as it was before "caption-dots:" cut it.
  kWhole,
  // The caption as the cut left it, which tells a cut caption from one that was set since.
  kCut,
};

inline constexpr std::string_view kCaptionKey = "caption:";

// They are kept with the control, not in its hint: whole at any length, escaped nowhere, and never read as
// directives. They go when the control goes.
void KeepCaption(TUniControl& control, Kept what, std::string_view html);
void ForgetCaption(TUniControl& control, Kept what);
std::optional<std::string> KeptCaption(const TUniControl& control, Kept what);

// The hint's own "caption:" if it has one, otherwise the one kept; empty when there is neither.
std::string StoredTextBesideIcon(const TUniControl& control);

}  // namespace korvel
