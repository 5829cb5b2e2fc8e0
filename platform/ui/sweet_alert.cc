#include "platform/ui/sweet_alert.h"

#include <algorithm>

#include "platform/ui/page.h"

namespace korvel {
namespace {

// In the order of their enumerations.
constexpr std::string_view kIcons[] = {"info", "success", "error", "warning", "question"};
constexpr std::string_view kReasons[] = {"backdrop", "cancel", "close", "esc", "timer"};

TDismissType ReasonNamed(std::string_view name) {
  const auto* reason = std::ranges::find(kReasons, name);
  return reason == std::end(kReasons) ? dtClose : static_cast<TDismissType>(reason - kReasons);
}

}  // namespace

void TUniSweetAlert::Show() {
  open_ = true;
  JsonList box;
  box.Text("target", Path()).Text("title", Title).Text("html", HtmlText).Text("icon", kIcons[AlertType]);
  box.Text("confirmButtonText", ConfirmButtonText).Text("cancelButtonText", CancelButtonText);
  box.Number("width", Width).Number("padding", Padding);
  box.Flag("showCancelButton", ShowCancelButton).Flag("showCloseButton", ShowCloseButton);
  box.Flag("showLoaderOnConfirm", ShowLoaderOnConfirm).Flag("focusCancel", FocusCancel);
  box.Flag("allowEscapeKey", AllowEscapeKey).Flag("allowOutsideClick", AllowOutsideClick);
  page().Command("alert", box.AsObject());
}

void TUniSweetAlert::HandleEvent(std::string_view event, const TUniStrings& params) {
  if (!open_ || (event != "confirm" && event != "dismiss")) return;
  open_ = false;
  // Copies, as a handler may show the box again with other handlers.
  if (event == "confirm") {
    if (const TNotifyEvent handler = OnConfirm) handler(*this);
  } else if (const TSweetAlertDismissEvent handler = OnDismiss) {
    handler(*this, ReasonNamed(params.Value("reason")));
  }
}

}  // namespace korvel
