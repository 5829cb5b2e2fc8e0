// The services that start the layout engine's passes.
#include <fmt/core.h>

#include "framework/layout/edit_theme.h"
#include "framework/layout/geometry/dynamic_alignment.h"
#include "framework/layout/grid/blocks.h"
#include "framework/layout/lookup.h"
#include "framework/layout/measures.h"
#include "framework/layout/prepare_form.h"
#include "framework/layout/scroll_boxes.h"
#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "platform/base/error.h"
#include "platform/base/scope_exit.h"

namespace korvel {
namespace {

constexpr int kF12Key = 123;
// Every resize protects the form again, and a browser can send any number of them.
constexpr size_t kMostMonitoredKeys = 4;
constexpr int kFloatingButtonMargin = 20;
// Up to this height the side menu has no room for the user's picture.
constexpr int kHighestLowScreen = 500;

void PlaceFloatingButton(const TUniForm& main_form) {
  auto* button = main_form.Find<TUniControl>("btnFloatingFAB");
  if (!button) return;
  const Size screen = ScreenSize();
  button->set_left(screen.width - button->width() - kFloatingButtonMargin);
  button->set_top(screen.height - button->height() - kFloatingButtonMargin);
}

// Only a main form with the company's name on it has the framework's shell.
TUniControl* SideMenuOf(const TUniForm& main_form) {
  if (!main_form.FindComponent("labCompanyName") || State().CONFIG_LAYOUT_MENU_TYPE == "1") return nullptr;
  return main_form.Find<TUniControl>("paLayoutMainMenu");
}

void FitMenuHeader(const TUniForm& main_form) {
  auto* background = main_form.Find<TUniControl>("paLayoutBgUser");
  if (!background) return;
  if (ScreenSize().height <= kHighestLowScreen) {
    background->set_tag(background->height());
    background->set_visible(false);
  } else if (auto* search = main_form.Find<TUniControl>("paSearchTop")) {
    // Docked anew at the background's place, the search bar goes above it.
    search->set_visible(false);
    search->set_align(alNone);
    background->set_visible(true);
    search->set_top(background->top());
    search->set_align(alTop);
    search->set_visible(true);
  }
}

// Gives the width that the side menu takes.
int ArrangeShell(const TUniForm& main_form) {
  PlaceFloatingButton(main_form);
  const TUniControl* menu = SideMenuOf(main_form);
  if (menu && menu->tag() == 0) FitMenuHeader(main_form);
  return menu ? menu->width() : 0;
}

Grid GridFor(const TUniControl& form, int menu_width) {
  const bool modal = !IsMainFormName(form.name()) && Contains(form.hint(), "modal:");
  const int gap = GridOffset();
  return {.offset = gap,
          .gap = gap,
          .screen = ScreenClassOf(modal ? form.width() : ScreenSize().width - menu_width),
          .device = CurrentDevice()};
}

}  // namespace

void tdm_zk::zk_ProtectForm(TComponent& sender) {
  auto* form = sender.As<TUniForm>();
  if (!form) return;
  MonitoredKeys keys = {
      .Keys = form->monitored_keys().Keys, .Enabled = true, .KeyHandleAll = true, .KeyEnableAll = false};
  if (keys.Keys.size() < kMostMonitoredKeys) keys.Keys.emplace_back();
  keys.Keys.front() = {.KeyStart = kF12Key, .KeyEnd = kF12Key, .HandleBrowser = false};
  form->set_monitored_keys(keys);
  form->set_key_preview(true);
}

void tdm_zk::zk_AdjustEditColors(TComponent& pForm) {
  const ThemeValues& theme = State();
  zk_AdjustEditColorsExecute(pForm, {.font = theme.CONFIG_LAYOUT_APP_FONT,
                                     .color = theme.CONFIG_LAYOUT_EDIT_COLOR,
                                     .font_color = theme.CONFIG_LAYOUT_EDIT_FONT_COLOR,
                                     .read_only_color = theme.CONFIG_LAYOUT_EDIT_COLOR_READONLY,
                                     .read_only_font_color = theme.CONFIG_LAYOUT_EDIT_FONT_COLOR_READONLY,
                                     .focus_color = theme.CONFIG_LAYOUT_EDIT_FOCUS_COLOR});
}

void tdm_zk::zk_ResizeBlocks(TUniControl* pFrame, bool pRunBSRender, bool pRunAlignment, bool pScrollTop) {
  StateModule& state = State();
  state.varB_Resizing = true;
  const ScopeExit done([&state] { state.varB_Resizing = false; });

  TUniForm* const main_form = FindMainForm();
  TUniControl* const form = pFrame ? pFrame : main_form;
  if (!form) return;
  const bool above_main_form = main_form && form != main_form;

  try {
    const Grid grid = GridFor(*form, main_form ? ArrangeShell(*main_form) : 0);
    zk_BootStrapRender(form, false, nullptr);
    if (above_main_form) zk_BootStrapRender(main_form, false, nullptr);
    if (pRunAlignment && main_form) zk_DynamicAlignment(*main_form);
    zkBlocks(*form, grid);
  } catch (const std::exception&) {
    ShowLayoutError(fmt::format("zk_ResizeBlocks: {}<br>{}", state.MSG_ERROR, form->name()));
    throw EAbort();
  }

  if (pRunBSRender) {
    zk_BootStrapRender(form, true, nullptr);
    // A pass over the same form right after the one above would find nothing left to render.
    if (above_main_form) zk_BootStrapRender(main_form, false, nullptr);
  }
  if (pRunAlignment) {
    if (above_main_form) zk_DynamicAlignment(*main_form);
    zk_DynamicAlignment(*form);
  }
  if (pScrollTop) zk_ResetScrollPositions(*form);
}

}  // namespace korvel
