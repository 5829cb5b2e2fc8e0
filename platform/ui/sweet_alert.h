#pragma once

#include "platform/ui/component.h"

namespace korvel {

enum TAlertType : uint8_t { atInfo, atSuccess, atError, atWarning, atQuestion };
enum TDismissType : uint8_t { dtOverlay, dtCancel, dtClose, dtESC, dtTimer };

using TSweetAlertDismissEvent = std::function<void(TComponent& Sender, TDismissType Reason)>;

// An alert box without an input field. The settings are read when it is shown.
class TUniSweetAlert : public TComponent {
 public:
  // Does not wait for the user. It takes the place of a box that is still open.
  void Show();

  void HandleEvent(std::string_view event, const TUniStrings& params) override;

  std::string Title = "Title";
  std::string HtmlText;
  std::string ConfirmButtonText = "OK";
  std::string CancelButtonText = "Cancel";
  int Width = 500;
  int Padding = 20;
  TAlertType AlertType = atInfo;
  bool ShowCancelButton = false;
  bool ShowCloseButton = false;
  bool ShowLoaderOnConfirm = false;
  bool AllowEscapeKey = true;
  bool AllowOutsideClick = true;
  bool FocusCancel = false;
  TNotifyEvent OnConfirm;
  TSweetAlertDismissEvent OnDismiss;

 private:
  bool open_ = false;
};

}  // namespace korvel
