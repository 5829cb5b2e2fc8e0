/*
 * Applies the hints of a form's controls in two walks. The first, Furnish, attaches tooltips and
 * creates child controls; the second, Dress, sets captions, classes, colours and handlers. The
 * main form has its shell coloured before that. A walk that returns false ends the pass, so
 * nothing is dressed after a failed first walk.
 */
#include "framework/layout/render/render_controls.h"

#include <fmt/core.h>

#include "framework/layout/lookup.h"
#include "framework/layout/measures.h"
#include "framework/layout/render/accordion.h"
#include "framework/layout/render/button_caption.h"
#include "framework/layout/render/caption_parts.h"
#include "framework/layout/render/label_caption.h"
#include "framework/layout/render/media_children.h"
#include "framework/layout/render/panel_style.h"
#include "framework/layout/render/side_buttons.h"
#include "framework/layout/render/tooltip.h"
#include "framework/layout/walk.h"
#include "framework/state/state.h"
#include "framework/text/hint.h"

namespace korvel {
namespace {

std::vector<WalkedControl> Named(const TComponent& form, std::initializer_list<std::string_view> names) {
  std::vector<WalkedControl> controls;
  for (const std::string_view name : names) {
    // Names that the form does not have are skipped, so a form may lack parts of the shell.
    if (auto* control = form.Find<TUniControl>(name)) controls.push_back({0, *control});
  }
  return controls;
}

bool Walk(const std::vector<WalkedControl>& controls, const std::function<void(TUniControl&)>& step) {
  return WalkOrReport("zk_RenderControlsExecute", controls, step);
}

bool ColorMainFormShell(const TComponent& form, std::string_view menu_color) {
  const auto as_menu = [menu_color](TUniControl& control) {
    // The opt-out holds for the menu tree alone; the same words in the hint of "paSearchTop"
    // change nothing.
    const bool opts_out = control.name() == "UniTreeMainMenu" && Contains(control.hint(), "theme-color:off");
    if (!opts_out) control.set_color(StringToColor(menu_color));
  };
  const auto as_background = [](TUniControl& control) {
    control.set_color(StringToColor(State().CONFIG_LAYOUT_BG_COLOR));
  };
  return Walk(Named(form, {"UniTreeMainMenu", "paSearchTop"}), as_menu) &&
         Walk(Named(form, {"sboxGridBlock", "paBS_Tabs"}), as_background);
}

// Creates controls, which the second walk then dresses with the rest.
void Furnish(TComponent& form, TUniControl& control) {
  if (control.hint().empty()) return;
  // A copy taken before the branches below: AddEntryAnimation may change the panel's own hint,
  // while the media children still work from the hint as it was.
  const std::string hint = zk_NormalizeCmd(control.hint());
  if (HasKey("hint:", hint)) {
    control.set_rtl(State().RTL);
    AttachTooltip(control, ReadTooltip(hint));
  }
  if (auto* panel = control.As<TUniCustomPanel>()) {
    AddEntryAnimation(*panel, hint);
    RenderMediaChildren(form, *panel, hint);
  } else if (auto* edit = control.As<TUniEdit>()) {
    RenderSideButtons(form, *edit, hint);
  }
}

void SetUpScrollBox(TUniScrollBox& box, std::string_view hint) {
  // Runs on each pass, so rendering a scroll box again takes it back to its start.
  box.ScrollTo(0, 0);
  box.Realign();
  if (!Contains(hint, "scrollbar:show-h")) box.set_vertical_only(true);
}

void AddInputIcon(TUniControl& control, std::string_view hint) {
  const std::string icon = zk_GetCmdValue("inputico:", hint);
  if (icon.empty()) return;
  // The classes go to whatever control has the item, but the icon element needs the field label of
  // an edit.
  zk_AddCls(control, "inputWithIcon inputIconBg");
  auto* edit = control.As<TUniEdit>();
  if (!edit) return;

  const bool rtl = State().RTL;
  const std::string element = fmt::format(R"(<i class="{} fa-lg fa-fw" aria-hidden="true"></i>)",
                                          IconClasses(Before(icon, "-"), After(icon, "-")));
  edit->set_rtl(rtl);
  // In a right-to-left session the label stays, with its width and alignment, but without the icon
  // element.
  edit->set_field_label({.html = rtl ? "" : element,
                         .width = 20,
                         .separator = " ",
                         .alignment = rtl ? taRightJustify : taLeftJustify});
}

void Dress(TComponent& form, TUniControl& control, std::string_view menu_color) {
  // Has to come before the hint is read, because it may rewrite it.
  SetUpAccordionHeader(form, control);
  const std::string hint = zk_NormalizeCmd(control.hint());
  if (auto* label = control.As<TUniLabel>()) {
    RenderLabel(*label, hint);
  } else if (auto* panel = control.As<TUniCustomPanel>()) {
    // Panels and buttons return at this point and so never get an input icon; the other kinds go
    // on to AddInputIcon, including controls that match none of the branches.
    return StylePanel(*panel, hint, menu_color);
  } else if (auto* button = control.As<TUniCustomButton>()) {
    return RenderButton(*button, hint);
  } else if (auto* box = control.As<TUniScrollBox>()) {
    SetUpScrollBox(*box, hint);
  } else if (control.Is<TUniEdit>()) {
    zk_AddCls(control, zk_GetCmdValue("cls:", hint));
  }
  AddInputIcon(control, hint);
}

}  // namespace

void zk_RenderControlsExecute(TComponent& form, std::string_view menu_color, TUniControl* only) {
  // The shell is coloured even when `only` limits the walks to one control.
  if (EqualsIgnoreCase(form.name(), "MainForm") && !ColorMainFormShell(form, menu_color)) return;
  if (!Walk(ControlsOf(form, only), [&](TUniControl& control) { Furnish(form, control); })) return;
  // The controls are collected afresh, because the list of the first walk was made before Furnish
  // created its children.
  Walk(ControlsOf(form, only), [&](TUniControl& control) { Dress(form, control, menu_color); });
}

}  // namespace korvel
