#pragma once

#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "framework/layout/layout_services.h"
#include "framework/state/constants.h"
#include "platform/ui/sweet_alert.h"

namespace korvel {

class TUniFileUpload;
class TUniImage;
class TUniLabel;
class TUniTreeMenu;

// The framework's services, one instance for each session. Each group is implemented in the file that
// its heading names. Messages are HTML: escape outside text before passing it.
class tdm_zk final : public TDataModule, public LayoutServices {
 public:
  tdm_zk();

  // bootstrap.cc
  void DataModuleCreate();
  bool zk_ForceDirectories(std::string_view pPath);
  int zk_GetIndexFromArray(std::string_view pStr, std::span<const std::string_view> pArray);

  // configuration.cc
  int zk_LoadConfig();

  // theme.cc
  void zk_LoadTheme(std::string_view pName);
  void zk_SaveTheme(std::string_view pName);

  // dialogs.cc
  void zk_ShowMessage(std::string_view pMessage, std::string_view pTipo, int pWidth = 360, int pHeight = 360,
                      std::string_view pHint = "[[modal:]]");
  void zk_ShowError(std::string_view pMessage, int pWidth = 360, int pHeight = 360,
                    std::string_view pHint = "[[modal:]]") override;
  void zk_ShowWarning(std::string_view pMessage, int pWidth = 360, int pHeight = 360,
                      std::string_view pHint = "[[modal:]]");
  void zk_ShowInfo(std::string_view pMessage, int pWidth = 360, int pHeight = 360,
                   std::string_view pHint = "[[modal:]]");
  void zk_ShowSuccess(std::string_view pMessage, int pWidth = 360, int pHeight = 360,
                      std::string_view pHint = "[[modal:]]");
  void zk_ShowYesNo(std::string_view pMessage, int pWidth = 360, int pHeight = 360,
                    std::string_view pHint = "[[modal:]]");
  void zk_ShowInputBox(std::string_view pTitle, std::string_view pLab1, std::string_view pEd1,
                       std::string_view pLab2, std::string_view pEd2, bool bIsPassword, bool bEd1IsDate,
                       bool bEd2IsDate, std::string_view pHint);

  // alerts.cc
  bool zk_ShowSweetAlert(std::string_view pTitle, std::string_view pText, std::string_view pType,
                         TComponent* pFormSender = nullptr, std::string_view pControlFocusConfirm = "",
                         std::string_view pControlFocusDismiss = "", TNotifyEvent pCallBackConfirm = nullptr,
                         TSweetAlertDismissEvent pCallBackDismiss = nullptr,
                         std::string_view pConfirmBtnText = "", std::string_view pCancelBtnText = "",
                         bool pShowLoader = false);
  void zk_ShowSweetAlertSuccess(std::string_view pMessage);
  void zk_ShowSweetAlertWarning(std::string_view pMessage);
  void zk_ShowSweetAlertError(std::string_view pMessage);
  void zk_ShowSweetAlertInfo(std::string_view pMessage);
  void zk_ShowSweetAlertQuestion(std::string_view pMessage, TComponent* pFormSender,
                                 TNotifyEvent pCallBackConfirm, TSweetAlertDismissEvent pCallBackDismiss,
                                 std::string_view pConfirmBtnText = "", std::string_view pCancelBtnText = "",
                                 bool pShowLoader = false);
  void zk_ShowSweetAlertSimple(std::string_view pMessage);
  void zk_ShowToaster(std::string_view pType, std::string_view pMessage, bool pSound,
                      std::string_view pTransition, int pDuration);
  void UniSweetAlertConfirm(TComponent& Sender);
  void UniSweetAlertDismiss(TComponent& Sender, TDismissType Reason);

  // screen.cc
  std::string zk_GetDeviceType();
  TUniControl* zk_ScreenUpdate(bool pMainMenuExists) override;
  std::string zk_GetActiveFormFrameNameInMainTab();
  std::string zk_GetJSID(const TComponent& pObj);
  std::string zk_GetJSName(const TComponent& pObj);
  void zk_GetObjParent(TComponent* pForm, const TUniControl* pObj, int& iLeft, int& iTop,
                       TComponent* pParentComp);
  void zk_ShowHideObject(TUniControl& pSender, TUniControl& pObj, int pLeft, int pTop, int pAnimType,
                         bool pGetParent, bool pShowHide, bool pCenter, bool pTopDown);
  void zk_SetFocus(TComponent* pObj);
  void zk_ObjectEnabled(TComponent& pFrame, const TUniControl* pObj, bool pState);
  bool zk_ObjectExists(std::string_view pName);
  std::string zk_OnResize(std::string_view pFormName, bool pCenter);

  // masks.cc
  void zk_MaskAdjust(TUniControl& pDbEdit, TZKMaskType pMaskType, std::string_view pCustomMask = "");
  void zk_ApplyEditMasks(TComponent& pForm);
  std::string zk_ExtEvtKeyDownOnlyNumbers();

  // layout.cc
  void zk_ProtectForm(TComponent& sender) override;
  void zk_ResizeBlocks(TUniControl* pFrame, bool pRunBSRender, bool pRunAlignment, bool pScrollTop) override;
  void zk_AdjustEditColors(TComponent& pForm) override;

  // rendering.cc
  void zk_RenderControls(TComponent& pForm, TUniControl* pOnlyThisObj) override;
  void zk_BootStrapRender(TComponent* pForm, bool pUpdateDBFields, TComponent* pOnlyThisObj) override;
  void zk_BitmapClear(TUniImage& pImgObj);

  // options.cc
  std::string zk_GetParamFromRGP(std::string_view pName, TZKRGPParamType pParam);
  void zk_RgpCheck(TComponent& pFrame, std::string_view pObj, bool pState, bool pRender);
  void zk_SwtCheck(TComponent& pFrame, std::string_view pObj, bool pState, bool pRender);
  void zk_ChkCheck(TComponent& pFrame, std::string_view pObj, bool pState, bool pRender);
  void zk_RgpEnabled(TComponent& pFrame, std::string_view pObj, bool pState, bool pRender);
  void zk_SwtEnabled(TComponent& pFrame, std::string_view pObj, bool pState, bool pRender);
  void zk_ChkEnabled(TComponent& pFrame, std::string_view pObj, bool pState, bool pRender);
  void zk_RgpInitialize(TComponent& pFrame);
  int zk_GetItemIndexFromRgp(const TUniLabel& pLabel);
  std::string zk_GetValueFromRgp(const TUniLabel& pLabel);
  int zk_GetTagFromChk(const TUniLabel& pLabel);

  // utilities.cc
  bool zk_CloseTab(TComponent* pForm, std::string_view pPgCtrlName, std::string_view pTabName);
  std::string zk_IntToString(int pInt);
  void zk_ConsoleLog(std::string_view pText);
  void zk_ErrorLog(const std::exception& E);
  std::string zk_GetURLContent(std::string_view pURL);
  void zk_OpenLink(std::string_view pLink, std::string_view pTarget);
  std::string zk_StripHtmlTags(std::string_view pHtml);
  std::string zk_ExtractFieldNameFromSearchItem(std::string_view pItem, bool pAlias);
  std::string zk_GetMD5(std::string_view pText);
  void DynamicOnClickLink(TComponent& sender) override;
  void DynamicOnClickDial(TComponent& sender) override;
  void DynamicOnClickMail(TComponent& sender) override;
  void DynamicCollapse(TComponent& Sender) override;

  // date_presets.cc
  void zk_ReportDateInterval(std::string_view pPeriod);

  // tour.cc
  void zk_ShowTour(TComponent& pForm);
  void zk_NextTour(TComponent* Sender, TComponent& pForm);
  // Places the step that is showing again, when the screen has changed its size.
  void zk_ShowTourAgain();

  // menus/main_menu.cc
  void zk_BuildMainMenu(std::string_view pSearch, TUniTreeMenu& pTreeMenu);

  TUniFileUpload& uniFileUp;
  TUniSweetAlert& UniSweetAlert;

 private:
  void Created() override { DataModuleCreate(); }
  void ShowErrorAlert(std::string_view title, std::string_view html) override {
    zk_ShowSweetAlert(title, html, "error");
  }

  Handle<TComponent> oSweetAlertFocus_Confirm;
  Handle<TComponent> oSweetAlertFocus_Dismiss;
  Handle<TUniSweetAlert> oSweetAlert;
};

// The current session's instance; null on a thread without a session and in a session without the module.
tdm_zk* dm_zk();

}  // namespace korvel
