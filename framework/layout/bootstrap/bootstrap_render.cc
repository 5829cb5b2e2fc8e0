#include "framework/layout/bootstrap/bootstrap_render.h"

#include <fmt/core.h>

#include "framework/layout/bootstrap/alerts.h"
#include "framework/layout/bootstrap/cards.h"
#include "framework/layout/bootstrap/display_elements.h"
#include "framework/layout/bootstrap/media_frames.h"
#include "framework/layout/bootstrap/option_inputs.h"
#include "framework/layout/bootstrap/radio_name.h"
#include "framework/layout/bootstrap/tab_bars.h"
#include "framework/layout/layout_services.h"
#include "framework/layout/render/tooltip.h"
#include "framework/layout/walk.h"
#include "framework/text/string_helpers.h"
#include "platform/base/escape.h"

namespace korvel {
namespace {

// Searched as one text, so that any piece of a keyword passes for one: "hint" does, and so does "label".
constexpr std::string_view kKeywords =
    "bslabel bschk bsswt bsrgp bstabs bspills bsh1 bsh2 bsh3 bsh4 bsh5 bsh6 bsqrcode bscarousel bsvideo "
    "bsimg bshint bsalert zkalert zkfeature bsbtn bsedit bsdate bsemail bspassword bsmemo bsbtngroup "
    "bscardtabs bscard bscardheader bscardfooter";

bool HasNoIconYet(const TUniLabel& label) { return !Contains(label.caption(), "<i class"); }
bool IsNamedAsRadioItem(const TUniLabel& label) { return Contains(AsciiLower(label.name()), kRadioPrefix); }

struct ElementRule {
  std::string_view key;
  void (*render)(LabelElement&);
  bool (*also)(const TUniLabel&) = nullptr;
};

// The first that applies chooses what a label becomes.
constexpr ElementRule kElements[] = {
    {"zkalert:", RenderAlertBox},
    {"zkfeature:", RenderFeatureTile},
    {"bsalert:", RenderBootstrapAlert},
    {"bslabel:", RenderHtmlLabel, HasNoIconYet},
    {"bsbtn:", RenderSubmitButton},
    {"bsedit:", RenderTextInput},
    {"bsemail: ", RenderEmailInput},
    {"bspassword:", RenderPasswordInput},
    {"bsmemo:", RenderTextArea},
    {"bsdate:", RenderDateInput},
    {"bschk:", RenderCheckBox},
    {"bsswt:", RenderSwitch},
    {"", RenderRadioItem, IsNamedAsRadioItem},
    {"bsbtngroup", RenderButtonGroup},
    {"bscardtabs_", RenderCardTabBar},
    {"bstabs:", RenderTabBar},
    {"bspills:", RenderPillBar},
};

bool IsKeyword(std::string_view key) { return !key.empty() && Contains(kKeywords, key); }

bool OpensWithKeyword(std::string_view directive, std::string_view end_mark) {
  return Contains(directive, end_mark) && IsKeyword(Before(directive, end_mark));
}

std::string DirectiveOf(std::string_view hint) {
  if (!Contains(hint, "[[")) return " ";
  return std::string(Trim(RemoveAll(RemoveAll(hint, "[["), "]]"))) + " ";
}

// By its first key, by a heading's key anywhere, or by the start of its name.
bool IsElementLabel(const TUniLabel& label, std::string_view directive) {
  if (const size_t heading = AsciiLower(directive).find("bsh"); heading != directive.npos) {
    directive.remove_prefix(heading);
  }
  return IsKeyword(Before(Trim(directive), ":")) || directive.starts_with("bscardtabs_") ||
         IsKeyword(AsciiLower(FirstChars(label.name(), 5)));
}

void RenderLabel(LabelElement element) {
  element.label.set_font_style(fsNone);
  RenderHeading(element);
  for (const auto& [key, render, also] : kElements) {
    if (Contains(element.directive, key) && (!also || also(element.label))) return render(element);
  }
}

void HideInvalidValueLabel(const TComponent& form, const TUniControl& control) {
  if (!Contains(control.hint(), "true imsg:")) return;
  if (auto* label = form.Find<TUniControl>("zkLabel__inv_lab_" + control.name())) label->set_visible(false);
}

void AddPlainTooltip(TUniControl& control, std::string_view directive) {
  if (!Contains(directive, " hint:")) return;
  AttachTooltip(control,
                {.text = std::string(Trim(Before(FirstChars(After(directive, "hint:"), 200), "|")))});
}

void RenderControl(TComponent& form, TUniControl& control, TabWindow& tab_window) {
  HideInvalidValueLabel(form, control);
  auto* label = control.As<TUniLabel>();
  if (label) ConvertLegacyAlert(*label);
  if (!label && control.hint().empty()) return;

  const std::string directive = DirectiveOf(control.hint());
  AddPlainTooltip(control, directive);
  if (label) {
    if (IsElementLabel(*label, directive)) RenderLabel({*label, form, tab_window, directive, directive});
  } else if (auto* panel = control.As<TUniCustomPanel>()) {
    if (OpensWithKeyword(directive, "_")) RenderCard(*panel, directive);
  } else if (auto* frame = control.As<TUniHTMLFrame>()) {
    if (OpensWithKeyword(directive, ":")) RenderMediaFrame(*frame, CrLfToSpace(directive));
  }
}

}  // namespace

void zk_BootStrapRenderExecute(TComponent* pForm, bool /*pUpdateDBFields*/, int window_start,
                               int /*window_end*/, bool phone, bool /*landscape*/, TComponent* pOnlyThisObj) {
  if (!pForm) return;
  TabWindow tab_window = {window_start, phone};
  for (const auto& [index, control] : ControlsOf(*pForm, pOnlyThisObj)) {
    try {
      RenderControl(*pForm, control, tab_window);
    } catch (const std::exception& error) {
      ShowLayoutError(EscapeHtml(fmt::format("zk_BootStrapRenderExecute ( {} | obj: {}) : {}", index,
                                             control.name(), error.what())));
    }
  }
}

}  // namespace korvel
