#include <fmt/core.h>

#include <algorithm>

#include "framework/layout/lookup.h"
#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "host/shell/events.h"
#include "host/shell/forms.h"
#include "platform/base/escape.h"
#include "platform/base/number.h"
#include "platform/server/session.h"
#include "platform/ui/menus.h"

namespace korvel {
namespace {

constexpr std::string_view kCopyFunction =
    R"(function copyToClipboard(text) {var sampleTextarea = document.createElement("textarea");)"
    "document.body.appendChild(sampleTextarea);sampleTextarea.value = text;sampleTextarea.select();"
    R"(document.execCommand("copy");document.body.removeChild(sampleTextarea);})";

void ShowInfo(std::string_view text) { dm_zk()->zk_ShowMessage(EscapeHtml(text), "info"); }

// The server has no mouse: the pointer is where the event, or else the last "_getXY", says it is. The menu
// opens some way above it, and never above the page.
void PopUpAtPointer(TUniPopupMenu& menu, const AjaxEvent& event) {
  const SessionState& state = State();
  const int lift = state.varB_Mobile_Screen ? 190 : state.varC_Form_Detail ? 170 : 120;
  menu.Popup(std::max(StrToIntDef(event["x"], state.varI_PosX), 0),
             std::max(StrToIntDef(event["y"], state.varI_PosY), lift) - lift);
}

// Being out of sight is no bar: an action column's cells stand in for buttons that are shown elsewhere or
// nowhere.
bool IsEnabledThroughout(const TUniControl& control) {
  return control.enabled() && (!control.parent() || IsEnabledThroughout(*control.parent()));
}

}  // namespace

void OnActionColumn(const AjaxEvent& event) {
  const TUniControl* form = FindFormOrActiveTab(event["form"]);
  auto* control = form ? form->Find<TUniControl>(event["btn"]) : nullptr;
  if (!control || !IsEnabledThroughout(*control)) return;
  if (control->Is<TUniBitBtn>()) return control->Click();
  if (auto* menu = control->As<TUniPopupMenu>()) PopUpAtPointer(*menu, event);
}

void OnCopyToClipboard(const AjaxEvent& event) {
  const std::string_view content = event["content"];
  UniSession().AddJS(fmt::format("{}copyToClipboard({});", kCopyFunction, ScriptString(content, '\'')));
  dm_zk()->zk_ShowToaster("info", fmt::format("Copied to clipboard: {} !", EscapeHtml(content)), false,
                          "pinItUp", 2000);
}

void OnDashboard(const AjaxEvent& event) { ShowInfo(event["item"]); }

void OnNotifications(const AjaxEvent& event) { ShowInfo(event["tipo"]); }

void OnFloatButton(const AjaxEvent& event) {
  if (event["tipo"] == "off") return FindMainForm()->Close();
  ShowInfo(event["tipo"]);
}

void OnCloseForm(const AjaxEvent& event) {
  if (auto* form = FindControl<TUniForm>(event["form"])) form->Close();
}

void OnPosition(const AjaxEvent& event) {
  DeviceState& state = State();
  state.varI_PosX = StrToIntDef(event["x"], 0);
  state.varI_PosY = StrToIntDef(event["y"], 0);
  state.varI_PosH = StrToIntDef(event["h"], 0);
  state.varI_PosW = StrToIntDef(event["w"], 0);
}

void OnSetFormLeft(const AjaxEvent& event) {
  if (auto* form = FindFormOrFrame(event["form"])) form->set_left(StrToIntDef(event["value"], form->left()));
}

}  // namespace korvel
