#pragma once

#include "framework/state/theme_values.h"
#include "platform/base/text.h"

namespace korvel {

// Makes the style sheet and the font links of this theme the ones that every page carries, each in one
// step. When a colour is bad it throws EConvertError, and pages keep the sheet that they had.
void PublishStyleSheet(const ThemeValues& theme, Direction direction);

}  // namespace korvel
