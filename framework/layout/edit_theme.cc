/*
 * Walks an owner's controls, giving labels and buttons the theme's font, and edits their colours,
 * font, scripts and companions. Hint words steer the steps for an edit, so the placeholders in its
 * hint are filled before those words are read. Later steps also build on the colours set by
 * earlier ones, which makes the order in ThemeEdit matter.
 */
#include "framework/layout/edit_theme.h"

#include "framework/layout/edit_companions.h"
#include "framework/layout/edit_scripts.h"
#include "framework/layout/lookup.h"
#include "framework/layout/measures.h"
#include "framework/layout/walk.h"
#include "framework/state/state.h"

namespace korvel {
namespace {

constexpr struct {
  std::string_view placeholder;
  // A pointer to the member, not its text, so that the value is read from the session's state when
  // a hint is filled.
  std::string ThemeValues::*color;
} kColorPlaceholders[] = {
    {"[[EDIT_COLOR]]", &ThemeValues::CONFIG_LAYOUT_EDIT_COLOR},
    {"[[EDIT_FONT_COLOR]]", &ThemeValues::CONFIG_LAYOUT_EDIT_FONT_COLOR},
    {"[[EDIT_COLOR_READONLY]]", &ThemeValues::CONFIG_LAYOUT_EDIT_COLOR_READONLY},
    {"[[EDIT_FONT_COLOR_READONLY]]", &ThemeValues::CONFIG_LAYOUT_EDIT_FONT_COLOR_READONLY},
};

bool FollowsTheme(const TUniControl& control) { return !Contains(control.hint(), "theme-color:off"); }

// The font needs both the setting for all controls and a hint that does not opt out of the theme.
void ApplyFont(TUniControl& control, std::string_view font) {
  if (State().CONFIG_LAYOUT_APPLY_FONT_ALL == "ON" && FollowsTheme(control)) control.set_font_name(font);
}

void FillPlaceholders(TUniControl& edit) {
  if (!Contains(edit.hint(), "[[EDIT_")) return;
  for (const auto& [placeholder, color] : kColorPlaceholders)
    edit.set_hint(ReplaceAll(edit.hint(), placeholder, State().*color));
}

void ThemeEdit(TComponent& owner, TUniCustomEdit& edit, const EditTheme& theme) {
  FillPlaceholders(edit);
  if (FollowsTheme(edit)) {
    edit.set_color(StringToColor(edit.read_only() ? theme.read_only_color : theme.color));
    edit.set_font_color(StringToColor(edit.read_only() ? theme.read_only_font_color : theme.font_color));
  }
  ApplyFont(edit, theme.font);
  // The blur handler paints the editable colour, which would wipe out the read-only one, so a
  // read-only edit gets no handlers here.
  if (!edit.read_only()) zk_SetFocusColors(owner, edit, theme.color, theme.focus_color, theme.font_color);
  // A new marker copies the edit's colour as its background, so this has to follow set_color.
  if (Contains(edit.hint(), "valid-required:")) PlaceRequiredMarker(owner, edit);
  if (Contains(edit.hint(), "form-label:")) AddFormLabel(owner, edit);
  if (edit.Is<TUniComboBox>()) zk_AddCls(edit, "zk-form-text");
  SetAfterRender(edit);
}

void ThemeControl(TComponent& owner, TUniControl& control, const EditTheme& theme) {
  if (Contains(control.hint(), "[[")) control.set_hint(Bracketed(control.hint()));
  if (control.Is<TUniLabel>() || control.Is<TUniCustomButton>()) {
    ApplyFont(control, theme.font);
  } else if (auto* edit = control.As<TUniCustomEdit>()) {
    ThemeEdit(owner, *edit, theme);
  }
}

}  // namespace

void zk_AdjustEditColorsExecute(TComponent& owner, const EditTheme& theme) {
  WalkOrReport("zk_AdjustEditColorsExecute", ControlsOf(owner),
               [&](TUniControl& control) { ThemeControl(owner, control, theme); });
}

}  // namespace korvel
