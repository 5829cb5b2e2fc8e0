// The pass that gives a form's controls the theme's font, and its edits their colours and companions.
#pragma once

#include <string_view>

#include "platform/ui/control.h"

namespace korvel {

// Colours are the theme's texts, as StringToColor reads them.
struct EditTheme {
  std::string_view font;
  std::string_view color;
  std::string_view font_color;
  std::string_view read_only_color;
  std::string_view read_only_font_color;
  std::string_view focus_color;
};

// Reports its own errors. What it creates it finds again by name when it runs once more.
void zk_AdjustEditColorsExecute(TComponent& owner, const EditTheme& theme);

}  // namespace korvel
