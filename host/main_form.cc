#include "host/main_form.h"

#include <chrono>

#include "framework/layout/lookup.h"
#include "framework/layout/prepare_form.h"
#include "framework/services/dm_zk.h"
#include "framework/services/messages.h"
#include "framework/services/translation.h"
#include "framework/state/state.h"
#include "host/payment_page.h"
#include "platform/base/error.h"
#include "platform/base/escape.h"
#include "platform/server/session.h"
#include "platform/ui/page_control.h"

namespace korvel {
namespace {

constexpr std::string_view kPageScript = R"js(Ext.QuickTips.init();
function launchIntoFullscreen(element) {
  const request = element.requestFullscreen || element.mozRequestFullScreen ||
      element.webkitRequestFullscreen || element.msRequestFullscreen;
  // Desktop browsers refuse the lock.
  Promise.resolve(request?.call(element)).then(() => screen.orientation.lock('portrait')).catch(() => {});
}
function exitFullscreen() {
  (document.exitFullscreen || document.mozCancelFullScreen || document.webkitExitFullscreen)?.call(document);
}
function zk_detectPlatform() {
  const agent = navigator.userAgent;
  const device = ['Android', 'Linux', 'Windows'].find(name => agent.toLowerCase().includes(name.toLowerCase())) ??
      (/iPad|iPhone|iPod/.test(agent) && !window.MSStream ? 'iOS/iPad' : '');
  ajaxRequest(MainForm.htmlFrame, '_zkDetectPlatform', ['device=' + device]);
})js";

constexpr std::string_view kOnResize =
    "function(sender, width, height, oldWidth, oldHeight, eOpts){  zk_detectPlatform(); }";

uint32_t TickCount() {
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

TMainForm& MainForm() { return UniApplication().FormInstance<TMainForm>(); }

void TMainForm::UniFormCreate() {
  StateModule& state = State();
  tdm_zk& services = *dm_zk();

  btnFloatingFAB.set_tag(btnFloatingFAB.visible() ? 1 : 0);
  texts_ = &ShellTexts::In(state.varLT_Lang);
  set_rtl(state.RTL);
  services.zk_ProtectForm(*this);

  state.oPgGeneral = Find<TUniPageControl>("pgGeneral");
  if (auto* tabs = Find<TUniControl>("paBS_Tabs")) tabs->set_visible(state.CONFIG_LAYOUT_TAB_OFF == "OFF");
  state.varI_TabIni = 0;
  state.varI_TabEnd = 1;

  const Size screen = page().screen_size();
  state.varI_ScreenWidth = screen.width != 0 ? screen.width : width();
  state.varI_ScreenHeight = screen.height != 0 ? screen.height : height();
  services.zk_GetDeviceType();

  state.varC_JSNAME_HTMLFRAME = htmlFrame.JSName();
  page().AddJS(kPageScript);
  SetClientEvent("form.resize", kOnResize);

  services.zk_ApplyEditMasks(*this);
  zk_Translate(*this, state.CONFIG_LANGUAGE);
  zk_LoadMessages();
  set_color(StringToColor(state.CONFIG_LAYOUT_BG_COLOR));

  if (payment_page_) payment_page_->Open();
}

void TMainForm::UniFormBeforeShow() {
  zk_PrepareForm(*this, {.Align = true, .ResizeBlocks = true, .MainMenuExists = true, .AdjustColors = true});
}

void TMainForm::UniFormShow() {
  State().varDW_LastTick = TickCount();
  State().varI_GuideTourSeq = 0;
}

void TMainForm::UniFormAfterShow() {
  sboxGridBlock.ScrollTo(0, 0);
  if (payment_page_) payment_page_->FinishReturn();
}

void TMainForm::UniFormScreenResize(int AWidth, int AHeight) {
  try {
    LayOutForScreen(AWidth, AHeight);
  } catch (const EAbort&) {
    // The pass that gave up has shown its own error.
  } catch (const std::exception& error) {
    dm_zk()->zk_ShowError("ScreenResize \r\n\r\n" + EscapeHtml(error.what()));
  }
  zk_PrepareForm(*this, {.MainMenuExists = true, .AdjustColors = true});
  dm_zk()->zk_ShowTourAgain();
}

void TMainForm::LayOutForScreen(int width, int height) {
  StateModule& state = State();
  tdm_zk& services = *dm_zk();

  state.varI_ScreenWidth = width;
  state.varI_ScreenHeight = height;
  TUniControl* side_menu = services.zk_ScreenUpdate(true);
  set_bounds({0, 0, state.varI_ScreenWidth, state.varI_ScreenHeight});
  zk_UpdateMainControls();

  TUniControl* shown = state.oPgGeneral ? FindControl(services.zk_GetActiveFormFrameNameInMainTab()) : this;
  zk_AlignForms(side_menu, true);
  services.zk_ResizeBlocks(shown, true, true, true);
  zk_ResizeListedFrames();
}

}  // namespace korvel
