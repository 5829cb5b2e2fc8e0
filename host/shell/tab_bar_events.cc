// Clicks on the bars that stand in for a page control's own tabs.
#include <algorithm>
#include <ranges>

#include "framework/layout/bootstrap/tab_bars.h"
#include "framework/layout/lookup.h"
#include "framework/layout/prepare_form.h"
#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "host/shell/events.h"
#include "host/shell/forms.h"
#include "platform/base/number.h"

namespace korvel {
namespace {

constexpr int kWindowMovedTag = -999;

void MoveWindow(int direction) {
  const int step = State().varB_Mobile_Screen ? 1 : 6;
  State().varI_TabIni = std::max(SaturateToInt(int64_t{State().varI_TabIni} + direction * step), 0);
}

TUniTabSheet* ClickableSheet(const TUniControl& form, const TUniPageControl& pages, std::string_view name) {
  auto* sheet = form.Find<TUniTabSheet>(name);
  return sheet && sheet->parent() == &pages && sheet->tab_visible() && sheet->enabled() ? sheet : nullptr;
}

void CloseAllButFirst(TUniControl& form, TUniPageControl& pages) {
  const std::vector<TUniTabSheet*> sheets = pages.Pages();
  for (TUniTabSheet* sheet : sheets | std::views::drop(1) | std::views::reverse) {
    const bool dashboard = &form == FindMainForm() && sheet->name() == "tabDashBoard";
    if (!sheet->freed() && sheet->tab_visible() && !dashboard)
      dm_zk()->zk_CloseTab(&form, pages.name(), sheet->name());
  }
}

// Gives the sheet that the button has selected, if it has.
TUniTabSheet* Press(std::string_view button, TUniControl& form, TUniPageControl& pages,
                    std::string_view sheet_name) {
  if (button == "_closeAllTabs") {
    CloseAllButFirst(form, pages);
    return nullptr;
  }
  TUniTabSheet* sheet = ClickableSheet(form, pages, sheet_name);
  if (!sheet) return nullptr;
  if (button != "_closeTab") {
    pages.set_active_page(*sheet);
    return sheet;
  }
  if (sheet != pages.Pages().front() && !IsPinnedPage(*sheet))
    dm_zk()->zk_CloseTab(&form, pages.name(), sheet->name());
  return nullptr;
}

void LayOutAfterClick(TUniControl& form, const TUniTabSheet* selected) {
  tdm_zk& services = *dm_zk();
  if (State().oPgGeneral && State().oPgGeneral->active_page_index() == 0) {
    services.zk_ResizeBlocks(FindMainForm(), true, true, true);
    zk_ResizeListedFrames();
  }
  TUniControl* content = ContentOfSheetNamed(selected ? selected->name() : form.name());
  if (!content && &form != FindMainForm()) content = &form;
  if (content) services.zk_ResizeBlocks(content, true, true, false);
  // The bar must follow its pages also when nothing above has laid its form out.
  if (content != &form) services.zk_BootStrapRender(&form, false, nullptr);
}

}  // namespace

void OnTabBar(const AjaxEvent& event) {
  const std::string_view button = event["tab"];
  const int arrow = button == "TabRight" ? 1 : button == "TabLeft" ? -1 : 0;
  MoveWindow(arrow);

  TUniControl* form = FindFormOrFrame(event["form"]);
  if (!form) return;
  auto* pages = form->Find<TUniPageControl>(event["pgcontrol"]);
  if (pages && !pages->AcceptsInput()) pages = nullptr;
  const TUniTabSheet* selected = pages ? Press(button, *form, *pages, event[event.name]) : nullptr;

  // An arrow that reaches its form moves the window a second time, on purpose.
  MoveWindow(arrow);
  if (pages) pages->set_tag(arrow == 0 ? 0 : kWindowMovedTag);
  if (pages && arrow != 0) {
    pages->set_hint(pages->name() + " tb_ini:" + std::to_string(State().varI_TabIni) + " tb_end:1");
  }
  LayOutAfterClick(*form, selected);
}

}  // namespace korvel
