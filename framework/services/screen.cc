// The session's picture of its device and screen, and small services around controls on that screen.
#include <fmt/core.h>

#include "framework/layout/animation.h"
#include "framework/layout/lookup.h"
#include "framework/layout/measures.h"
#include "framework/services/dm_zk.h"
#include "framework/services/main_shell.h"
#include "framework/state/state.h"
#include "platform/base/escape.h"
#include "platform/server/session.h"
#include "platform/ui/page_control.h"

namespace korvel {
namespace {

// A desktop window up to this width is laid out as a phone's screen.
constexpr int kWidestMobileWindow = 740;

constexpr int kSideMenuWidth = 260;
constexpr int kWidestScreenWithoutMenu = 1024;

// A control that slides in from above starts this far out of sight, and stops this far down.
constexpr int kSlideClearance = 20;
constexpr int kSlideStop = 30;
constexpr int kNoStartTop = 9999;

constexpr std::string_view kFrameResizeScript =
    R"js(window.addEventListener( "resize", resizeFrame, true);function resizeFrame() {{)js"
    "  if (typeof {form} !== 'undefined') {{ "
    "     var getSize = Ext.getBody().getViewSize(); "
    "     winWidth = getSize.width; "
    "     winHeight = getSize.height; "
    "}}}}";

constexpr std::string_view kFormResizeScript =
    "window.onresize = function(){{ if (typeof {form} !== 'undefined') {{ "
    "   var getSize = Ext.getBody().getViewSize(), "
    "   winWidth = getSize.width, "
    "   winHeight = getSize.height{rest}}}";

constexpr std::string_view kCentreAndReport =
    ", "
    "   left = (winWidth - {form}.window.width) / 2, "
    "   top = (winHeight - {form}.window.height) / 2; "
    "   {form}.window.setPosition(left, top);}}"
    R"js(   ajaxRequest( {events} , "_OnResize", )js"
    R"js(     ["form=" + {quoted},)js"
    R"js(      "width=" + winWidth ,)js"
    R"js(      "height=" + winHeight ]);)js";

void FitSideMenu(TUniControl& menu, TUniForm& main_form) {
  menu.set_width(State().varI_ScreenWidth > kWidestScreenWithoutMenu ? kSideMenuWidth : 0);
  if (auto* shell = main_form.As<MainShell>()) shell->zk_UpdateMainControls();
  if (auto* content = main_form.Find<TUniControl>("sboxMain")) content->Realign();
}

// A slide's way over the screen.
struct Slide {
  const TUniControl& control;
  bool centred;
  bool from_above;
  Size screen = ScreenSize();

  int CentredLeft() const { return screen.width / 2 - control.width() / 2; }
  int CentredTop() const { return screen.height / 2 - control.height() / 2; }

  int StartTop(const TUniControl& sender, int given) const {
    if (centred && !from_above) return screen.height / 2 + control.height() / 2;
    if (given != kNoStartTop) return given;
    if (!from_above) return screen.height;
    return -(sender.top() + (centred ? control : sender).height() + kSlideClearance);
  }
  int ShownTop() const { return centred ? CentredTop() : from_above ? kSlideStop : screen.height; }
  int HiddenTop() const { return !from_above ? screen.height : centred ? -CentredTop() : -control.height(); }
};

}  // namespace

std::string tdm_zk::zk_GetDeviceType() {
  DeviceState& device = State();
  const TUniPlatforms platforms = device.uPlat = UniSession().client_info().Platforms;
  device.varB_iOS = platforms & upiOS;
  device.varB_Android = platforms & upAndroid;
  device.varB_Tablet = platforms & upTablet;
  const bool narrow = device.varI_ScreenWidth > 0 && device.varI_ScreenWidth <= kWidestMobileWindow;
  device.varB_Mobile_Screen =
      (platforms & (upMobile | upPhone | upAndroid | upTablet)) || ((platforms & upDesktop) && narrow);
  device.varB_Desktop = !device.varB_Mobile_Screen;
  return "";
}

TUniControl* tdm_zk::zk_ScreenUpdate(bool pMainMenuExists) {
  zk_GetDeviceType();
  StateModule& state = State();
  state.varB_Screen_LandScape = state.varI_ScreenWidth > state.varI_ScreenHeight;
  state.varB_Mobile_Screen_Portrait = state.varB_Mobile_Screen && !state.varB_Screen_LandScape;
  state.varB_Mobile_Screen_Landscape = state.varB_Mobile_Screen && state.varB_Screen_LandScape;

  if (!pMainMenuExists || state.CONFIG_LAYOUT_MENU_TYPE != "3") return nullptr;
  TUniForm* main_form = FindMainForm();
  TUniControl* menu = main_form ? main_form->Find<TUniControl>("paLayoutMainMenu") : nullptr;
  if (menu) FitSideMenu(*menu, *main_form);
  return menu;
}

std::string tdm_zk::zk_GetActiveFormFrameNameInMainTab() {
  const Handle<TUniPageControl>& tabs = State().oPgGeneral;
  const TUniTabSheet* sheet = tabs ? tabs->active_page() : nullptr;
  return sheet ? std::string(FirstChars(DropChars(sheet->name(), 4), 100)) : "";
}

std::string tdm_zk::zk_GetJSID(const TComponent& pObj) { return pObj.JSId(); }

std::string tdm_zk::zk_GetJSName(const TComponent& pObj) { return pObj.JSName(); }

void tdm_zk::zk_GetObjParent(TComponent*, const TUniControl* pObj, int& iLeft, int& iTop, TComponent*) {
  if (!pObj) return;
  iLeft = iTop = 0;
  for (const TUniControl* level = pObj; level; level = level->parent()) {
    iLeft += level->left();
    iTop += level->top();
  }
}

void tdm_zk::zk_ShowHideObject(TUniControl& pSender, TUniControl& pObj, int pLeft, int pTop, int,
                               bool pGetParent, bool pShowHide, bool pCenter, bool pTopDown) {
  const Slide slide = {pObj, pCenter, pTopDown};
  pObj.set_tag(pShowHide ? 1 : 0);
  if (pShowHide) {
    pObj.set_visible(true);
    if (pGetParent) pObj.set_parent(pSender.parent());
    pObj.set_top(slide.StartTop(pSender, pTop));
    pObj.set_left(pCenter ? slide.CentredLeft() : pLeft);
  }
  const std::string top = std::to_string(pShowHide ? slide.ShownTop() : slide.HiddenTop());
  zk_GsapTween(pObj,
               {.Prop = "top", .Value = top, .Duration = "0.4", .Ease = 1, .EaseParam = "0.4", .EaseDir = 1});
}

void tdm_zk::zk_SetFocus(TComponent* pObj) {
  if (!pObj || !pObj->Is<TUniControl>())
    return zk_ShowError("zk_SetFocus failed. <br> See which component was used.");
  UniSession().AddJS(fmt::format("setTimeout(function(){{{}.focus()}}, 100)", pObj->JSName()));
}

void tdm_zk::zk_ObjectEnabled(TComponent& pFrame, const TUniControl* pObj, bool pState) {
  auto* control = pObj ? pFrame.Find<TUniControl>(pObj->name()) : nullptr;
  if (!control) return;
  control->set_enabled(pState);
  if (pState) zk_RemoveCls(*control, "disabled");
}

bool tdm_zk::zk_ObjectExists(std::string_view pName) { return UniApplication().FindComponent(pName); }

std::string tdm_zk::zk_OnResize(std::string_view pFormName, bool pCenter) {
  const TComponent* found = zk_FindComponentEx(pFormName);
  if (found && found->Is<TUniFrame>()) return fmt::format(kFrameResizeScript, fmt::arg("form", pFormName));
  if (!found || !found->Is<TUniForm>()) return "";

  std::string rest = ";}";
  if (pCenter) {
    const TComponent* events = zk_FindComponentEx("htmlFrame");
    rest = fmt::format(kCentreAndReport, fmt::arg("form", pFormName),
                       fmt::arg("events", events ? events->JSName() : "null"),
                       fmt::arg("quoted", ScriptString(pFormName, '\'')));
  }
  return fmt::format(kFormResizeScript, fmt::arg("form", pFormName), fmt::arg("rest", rest));
}

}  // namespace korvel
