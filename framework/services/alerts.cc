// SweetAlert boxes and toasts: notices that need no form and hold no handler up.
#include <fmt/core.h>

#include <algorithm>

#include "framework/layout/lookup.h"
#include "framework/services/dm_zk.h"
#include "framework/services/message_titles.h"
#include "framework/state/state.h"
#include "platform/base/error.h"
#include "platform/base/escape.h"
#include "platform/base/text.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

constexpr int kAlertWidth = 360;
constexpr std::string_view kToastKinds[] = {"success", "info", "warning", "error"};

TAlertType AlertTypeOf(std::string_view kind) {
  if (kind == "info") return atInfo;
  if (kind == "warning") return atWarning;
  if (kind == "error") return atError;
  if (kind == "question") return atQuestion;
  return atSuccess;
}

// A language without texts must not leave a button blank.
std::string_view ButtonText(std::string_view given, std::string_view translated, std::string_view designed) {
  if (!given.empty()) return given;
  return translated.empty() ? designed : translated;
}

TUniSweetAlert& BoxOf(const TComponent& sender, tdm_zk& services) {
  if (auto* box = FindControl<TUniSweetAlert>("zkSweetAlert", &sender)) return *box;
  services.zk_ShowError(fmt::format(
      "zk_ShowSweetAlert Param Error:<br> Put one uniSweetAlert component( named zkSweetAlert ) on {}",
      EscapeHtml(Before(sender.name(), "__"))));
  throw EAbort();
}

std::string ToastSoundOptions(std::string_view kind, bool sound) {
  if (!sound) return "    enableSounds: false ";
  return fmt::format(
      R"(    enableSounds: true,     sounds: {{          {0}: "files/js/toasty/dist/sounds/{0}/1.mp3",      }} )",
      kind);
}

}  // namespace

bool tdm_zk::zk_ShowSweetAlert(std::string_view pTitle, std::string_view pText, std::string_view pType,
                               TComponent* pFormSender, std::string_view pControlFocusConfirm,
                               std::string_view pControlFocusDismiss, TNotifyEvent pCallBackConfirm,
                               TSweetAlertDismissEvent pCallBackDismiss, std::string_view pConfirmBtnText,
                               std::string_view pCancelBtnText, bool pShowLoader) {
  if (pFormSender && !pControlFocusConfirm.empty()) {
    oSweetAlertFocus_Confirm = zk_FindComponentEx(pControlFocusConfirm, pFormSender);
  }
  if (pFormSender && !pControlFocusDismiss.empty()) {
    oSweetAlertFocus_Dismiss = zk_FindComponentEx(pControlFocusDismiss, pFormSender);
  }
  TUniSweetAlert& box = pFormSender ? BoxOf(*pFormSender, *this) : UniSweetAlert;
  oSweetAlert = &box;

  box.Title = pTitle;
  box.HtmlText = pText;
  box.Width = kAlertWidth;
  box.AlertType = AlertTypeOf(pType);
  box.ShowCancelButton = box.AlertType == atQuestion;
  box.ConfirmButtonText = ButtonText(pConfirmBtnText, State().MSG_OK, "OK");
  box.CancelButtonText = ButtonText(pCancelBtnText, State().MSG_CANCEL, "Cancel");
  box.AllowEscapeKey = true;
  box.AllowOutsideClick = false;
  box.ShowCloseButton = true;
  box.ShowLoaderOnConfirm = pShowLoader;

  // Both are set every time, so that no answer reaches the callback of an earlier box. The focus moves
  // first, which lets a callback move it elsewhere.
  box.OnConfirm = [this, callback = std::move(pCallBackConfirm)](TComponent& Sender) {
    UniSweetAlertConfirm(Sender);
    if (callback) callback(Sender);
  };
  box.OnDismiss = [this, callback = std::move(pCallBackDismiss)](TComponent& Sender, TDismissType Reason) {
    UniSweetAlertDismiss(Sender, Reason);
    if (callback) callback(Sender, Reason);
  };
  box.Show();
  return true;
}

void tdm_zk::UniSweetAlertConfirm(TComponent&) {
  if (oSweetAlertFocus_Confirm) zk_SetFocus(oSweetAlertFocus_Confirm.get());
}

void tdm_zk::UniSweetAlertDismiss(TComponent&, TDismissType) {
  if (oSweetAlertFocus_Dismiss) zk_SetFocus(oSweetAlertFocus_Dismiss.get());
}

void tdm_zk::zk_ShowSweetAlertSuccess(std::string_view pMessage) {
  zk_ShowSweetAlert(kSuccessTitle, pMessage, "success");
}

void tdm_zk::zk_ShowSweetAlertWarning(std::string_view pMessage) {
  zk_ShowSweetAlert(State().MSG_WARNING, pMessage, "warning");
}

void tdm_zk::zk_ShowSweetAlertError(std::string_view pMessage) {
  zk_ShowSweetAlert(kErrorTitle, pMessage, "error");
}

void tdm_zk::zk_ShowSweetAlertInfo(std::string_view pMessage) {
  zk_ShowSweetAlert("استعلام تراکنش", pMessage, "info");
}

void tdm_zk::zk_ShowSweetAlertQuestion(std::string_view pMessage, TComponent* pFormSender,
                                       TNotifyEvent pCallBackConfirm,
                                       TSweetAlertDismissEvent pCallBackDismiss,
                                       std::string_view pConfirmBtnText, std::string_view pCancelBtnText,
                                       bool pShowLoader) {
  zk_ShowSweetAlert("", pMessage, "question", pFormSender, "", "", std::move(pCallBackConfirm),
                    std::move(pCallBackDismiss), pConfirmBtnText, pCancelBtnText, pShowLoader);
}

void tdm_zk::zk_ShowSweetAlertSimple(std::string_view pMessage) {
  zk_ShowSweetAlert(State().MSG_INFO, ReplaceAll(pMessage, "\r\n", "<br>"), "info");
}

void tdm_zk::zk_ShowToaster(std::string_view pType, std::string_view pMessage, bool pSound,
                            std::string_view pTransition, int pDuration) {
  // The kind becomes a name in the script, where no escaping could make it safe.
  if (std::ranges::count(kToastKinds, pType) == 0)
    throw Exception(fmt::format("'{}' is not a kind of toast", pType));
  UniSession().AddJS(
      fmt::format("var toast = new Toasty({{     progressBar: true,     duration: {}, {}   }}); "
                  "toast.transition({});toast.{}({});",
                  pDuration, ToastSoundOptions(pType, pSound), ScriptString(pTransition, '"'), pType,
                  ScriptString(pMessage, '"')));
}

}  // namespace korvel
