// The small buttons beside an edit that open a link, dial a number or write a mail.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/edits.h"

namespace korvel {

struct SideButton {
  std::string_view key;
  // The button is named with this and its edit's name.
  std::string_view prefix;
  std::string_view icon;
};

inline constexpr SideButton kLinkButton = {"link:", "zkBtnLink_", "fas-link"};
inline constexpr SideButton kDialButton = {"dial:", "zkBtnPhone_", "fas-phone"};
inline constexpr SideButton kMailButton = {"mail:", "zkBtnEmail_", "fas-envelope"};

void RenderSideButtons(TComponent& owner, TUniEdit& edit, std::string_view hint);

// What a button stands for: the value in its hint, or else what the user has typed into its edit.
std::string SideButtonTarget(const SideButton& kind, const TComponent& button);

}  // namespace korvel
