// What changes around a themed edit while it has the focus.
#include <fmt/core.h>

#include <optional>

#include "framework/layout/animation.h"
#include "framework/layout/edit_companions.h"
#include "framework/layout/lookup.h"
#include "framework/layout/scroll_boxes.h"
#include "framework/state/state.h"
#include "framework/text/hint.h"
#include "host/shell/events.h"
#include "host/shell/forms.h"
#include "platform/ui/edits.h"

namespace korvel {
namespace {

constexpr int kPortraitKeyboardHeight = 310;
constexpr int kLandscapeKeyboardHeight = 190;

struct ThemedEdit {
  const TUniControl& form;
  TUniCustomEdit& edit;

  bool Says(std::string_view directive) const { return Contains(edit.hint(), directive); }

  // The control that a directive of the edit has given rise to.
  TUniControl* Companion(std::string_view directive, std::string_view prefix) const {
    return Says(directive) ? form.Find<TUniControl>(std::string(prefix) + edit.name()) : nullptr;
  }
  TUniControl* InvalidValueLabel() const { return Companion("true imsg:", "zkLabel__inv_lab_"); }
  TUniControl* RequiredMarker() const { return Companion("valid-required:", kRequiredMarkerPrefix); }
  TUniControl* FloatingLabel() const { return Companion("form-label:", kFormLabelPrefix); }
};

std::optional<ThemedEdit> EditOf(const AjaxEvent& event) {
  if (event["pform"] == "frmLookUp_Lite") return std::nullopt;
  const TUniControl* form = FindFormOrActiveTab(event["pform"]);
  auto* edit = form ? FindControl<TUniCustomEdit>(event["pobj"], form) : nullptr;
  if (!edit) return std::nullopt;
  return ThemedEdit{*form, *edit};
}

void SwapIconClass(const ThemedEdit& field, std::string_view from, std::string_view to) {
  if (!field.Says("inputico:")) return;
  const std::string_view side = State().RTL ? "-rtl" : "";
  zk_RemoveCls(field.edit, fmt::format("{0}{1} inputIconBg{1}", from, side));
  zk_AddCls(field.edit, fmt::format("{0}{1} inputIconBg{1}", to, side));
}

// The label moves in the browser alone, so its top on the server is always its place of rest.
void LiftLabel(const TUniControl& label, int pixels) {
  zk_JQueryAnimate(label, "top", std::to_string(label.top() - pixels), "350");
}

// Nothing for a label that stays where it is.
std::optional<int> LiftOnFocus(const ThemedEdit& field) {
  const bool memo = field.edit.Is<TUniMemo>();
  if (field.Says("form-label:top-in")) return memo ? 18 : field.edit.height() / 2 + 3;
  if (field.Says("form-label:top")) return memo ? 26 : field.edit.height() - 4;
  return std::nullopt;
}

// The scroll box that the device's keyboard would cover, when the theme wants it kept clear.
TUniScrollBox* BoxUnderKeyboard(const TUniCustomEdit& edit) {
  const SessionState& state = State();
  const bool has_keyboard = state.varB_Android || state.varB_Tablet || state.varB_iOS;
  if (state.CONFIG_LAYOUT_KEYBOARD_SCROLL_ON_MOBILE != "ON" || !state.varB_Mobile_Screen || !has_keyboard ||
      !zk_GetCmdValue("keyboard:", edit.hint()).empty()) {
    return nullptr;
  }
  TUniScrollBox* box = zk_GetLayoutParent(&edit);
  return box && box->parent() ? box : nullptr;
}

void EndAboveKeyboard(TUniScrollBox& box) {
  const int keyboard =
      State().varB_Mobile_Screen_Portrait ? kPortraitKeyboardHeight : kLandscapeKeyboardHeight;
  box.set_align(alNone);
  box.set_bounds({0, 0, box.parent()->width(), box.parent()->height() - keyboard});
}

}  // namespace

void OnEditFocus(const AjaxEvent& event) {
  const std::optional<ThemedEdit> field = EditOf(event);
  if (!field) return;
  SwapIconClass(*field, "inputWithIcon", "inputWithIconFocus");
  for (TUniControl* marker : {field->InvalidValueLabel(), field->RequiredMarker()}) {
    if (marker) marker->set_visible(false);
  }
  const TUniControl* label = field->FloatingLabel();
  if (const std::optional<int> lift = LiftOnFocus(*field); label && lift) LiftLabel(*label, *lift);
  // iOS makes room for its keyboard itself.
  if (TUniScrollBox* box = BoxUnderKeyboard(field->edit); box && !State().varB_iOS) EndAboveKeyboard(*box);
}

void OnEditBlur(const AjaxEvent& event) {
  const std::optional<ThemedEdit> field = EditOf(event);
  if (!field) return;
  SwapIconClass(*field, "inputWithIconFocus", "inputWithIcon");
  const bool empty = field->edit.text().empty();
  if (TUniControl* marker = field->RequiredMarker()) marker->set_visible(empty);
  if (const TUniControl* label = field->FloatingLabel(); label && empty) LiftLabel(*label, 0);
  if (TUniScrollBox* box = BoxUnderKeyboard(field->edit)) box->set_align(alClient);
}

}  // namespace korvel
