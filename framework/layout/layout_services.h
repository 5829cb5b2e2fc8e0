#pragma once

#include <string_view>

#include "platform/ui/control.h"

namespace korvel {

// The services that the passes call back. The data module, a floor above, implements them; see tdm_zk.
class LayoutServices {
 public:
  virtual void zk_ShowError(std::string_view pMessage, int pWidth = 360, int pHeight = 360,
                            std::string_view pHint = "[[modal:]]") = 0;
  // zk_ShowSweetAlert of the kind "error", with nothing but a title and a text.
  virtual void ShowErrorAlert(std::string_view title, std::string_view html) = 0;

  virtual TUniControl* zk_ScreenUpdate(bool pMainMenuExists) = 0;
  virtual void zk_ProtectForm(TComponent& sender) = 0;
  virtual void zk_ResizeBlocks(TUniControl* pFrame, bool pRunBSRender, bool pRunAlignment,
                               bool pScrollTop) = 0;
  virtual void zk_AdjustEditColors(TComponent& pForm) = 0;
  virtual void zk_RenderControls(TComponent& pForm, TUniControl* pOnlyThisObj) = 0;
  virtual void zk_BootStrapRender(TComponent* pForm, bool pUpdateDBFields, TComponent* pOnlyThisObj) = 0;

  virtual void DynamicOnClickLink(TComponent& sender) = 0;
  virtual void DynamicOnClickDial(TComponent& sender) = 0;
  virtual void DynamicOnClickMail(TComponent& sender) = 0;
  virtual void DynamicCollapse(TComponent& Sender) = 0;

 protected:
  ~LayoutServices() = default;
};

// Those of the current session.
LayoutServices& Services();

// zk_ShowError for a layout pass. Showing the dialog lays the main form out again, which would meet the same
// error without end, so errors are not reported while one is being shown.
void ShowLayoutError(std::string_view html);

}  // namespace korvel
