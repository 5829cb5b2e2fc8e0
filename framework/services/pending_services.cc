#include "framework/services/dm_zk.h"

namespace korvel {

void tdm_zk::zk_LoadTheme(std::string_view) {}
void tdm_zk::zk_SaveTheme(std::string_view) {}
void tdm_zk::zk_ShowMessage(std::string_view, std::string_view, int, int, std::string_view) {}
void tdm_zk::zk_ShowError(std::string_view, int, int, std::string_view) {}
void tdm_zk::zk_ShowWarning(std::string_view, int, int, std::string_view) {}
void tdm_zk::zk_ShowInfo(std::string_view, int, int, std::string_view) {}
void tdm_zk::zk_ShowSuccess(std::string_view, int, int, std::string_view) {}
void tdm_zk::zk_ShowYesNo(std::string_view, int, int, std::string_view) {}
void tdm_zk::zk_ShowInputBox(std::string_view, std::string_view, std::string_view, std::string_view,
                             std::string_view, bool, bool, bool, std::string_view) {}
bool tdm_zk::zk_ShowSweetAlert(std::string_view, std::string_view, std::string_view, TComponent*,
                               std::string_view, std::string_view, TNotifyEvent, TSweetAlertDismissEvent,
                               std::string_view, std::string_view, bool) {
  return {};
}
void tdm_zk::zk_ShowSweetAlertSuccess(std::string_view) {}
void tdm_zk::zk_ShowSweetAlertWarning(std::string_view) {}
void tdm_zk::zk_ShowSweetAlertError(std::string_view) {}
void tdm_zk::zk_ShowSweetAlertInfo(std::string_view) {}
void tdm_zk::zk_ShowSweetAlertQuestion(std::string_view, TComponent*, TNotifyEvent, TSweetAlertDismissEvent,
                                       std::string_view, std::string_view, bool) {}
void tdm_zk::zk_ShowSweetAlertSimple(std::string_view) {}
void tdm_zk::zk_ShowToaster(std::string_view, std::string_view, bool, std::string_view, int) {}
void tdm_zk::UniSweetAlertConfirm(TComponent&) {}
void tdm_zk::UniSweetAlertDismiss(TComponent&, TDismissType) {}

}  // namespace korvel
