/*
 * Draws a page control's tabs as HTML in a label and hides the control's own strip. Each renderer
 * looks up the page control that the directive names, gives up when there is none, and then builds
 * a `Bar`, which picks the run of pages to show from the element's `tab_window`. A click changes
 * nothing here: it raises the directive's event with an action such as "Tab2", "TabLeft" or
 * "_closeTab". The markup is gathered in display order and put in the label last.
 */
#include "framework/layout/bootstrap/tab_bars.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/layout/device.h"
#include "framework/state/state.h"
#include "platform/base/escape.h"
#include "platform/ui/page_control.h"

namespace korvel {
namespace {

// How many pages a bar shows behind its first.
constexpr int kWideReach = 6;
constexpr int kNarrowReach = 1;

constexpr int kPillBarInset = 8;

// `index` counts all pages of the control from zero, hidden ones too, so "Tab2" is the third page
// even when the second has no tab. The page is held by reference and must outlive the tab.
struct Tab {
  int index;
  const TUniTabSheet& page;
  bool active;

  std::string_view caption() const { return Trim(page.caption()); }
  std::string Action() const { return fmt::format("Tab{}", index); }
};

// The pages of one bar, and the markup that the kinds of bar share.
struct Bar {
  Bar(LabelElement& element, TUniPageControl& pages, std::string_view event, bool narrow)
      : element(element), pages(pages), event(Trim(event)), id(EscapeHtml(pages.name())) {
    pages.set_tab_bar_visible(false);
    const std::vector<TUniTabSheet*> all = pages.Pages();
    const int final_index = static_cast<int>(all.size()) - 1;
    const int reach = narrow ? kNarrowReach : kWideReach;
    int& first = element.tab_window.start;
    // Keeps the window full where it can: with ten pages and a reach of 6, a start of 5 becomes 3,
    // and pages 3 to 9 are in the window. `first` refers to the element's own field, so the
    // corrected start stays there. Without pages the start is 0 and `last` is -1, so the loop
    // below does not run.
    first = std::clamp(first, 0, std::max(final_index - reach, 0));
    last = std::min(first + reach, final_index);
    more_before = first > 0;
    more_after = last < final_index;
    for (int index = first; index <= last; ++index) {
      // A hidden page takes up a place in the window but gets no tab, so a bar can show fewer tabs
      // than its reach allows.
      if (all[index]->tab_visible()) tabs.push_back({index, *all[index], all[index] == pages.active_page()});
    }
  }

  // Pairs the event's name with the page, then adds the action, form and page control. The list
  // has no brackets, so code that writes the request itself has to add them, as `CloseLink` does.
  std::string Params(const Tab& tab, std::string_view action) const {
    return fmt::format("{}, {}, {}, {}", EventParam(event, Trim(tab.page.name())), EventParam("tab", action),
                       EventParam("form", element.form.name()), EventParam("pgcontrol", pages.name()));
  }

  std::string Raises(const Tab& tab, std::string_view action) const {
    return OnClick(event, Params(tab, action));
  }

  // The index tells the tabs of one bar apart, and the drawn number is shared by the whole bar:
  // "pgc", index 2 and number 7 give "pgc27".
  std::string IdOf(const Tab& tab) const { return fmt::format("{}{}{}", id, tab.index, number); }

  std::string_view ButtonClass() const { return WordAfter(After(element.directive, ":"), "cls:"); }

  std::string IconButton(const Tab& tab, std::string_view action, std::string_view button_id,
                         std::string_view classes, std::string_view icon) const {
    return fmt::format(
        R"(        <button {} id="{}" type="button" class="btn {} {}"><i class="{}"></i></button>)",
        Raises(tab, action), button_id, ButtonClass(), classes, icon);
  }

  void AddLeftArrow(Lines& lines, const Tab& tab, std::string_view classes) const {
    // Tabs are compared by address, so `tab` must be the element of `tabs` itself; a copy would
    // never get an arrow.
    if (!more_before || &tab != &tabs.front()) return;
    // `IdOf` with "_TabLeft" is already the id of the tab's own button in `Pill`: for "pgc", 2 and
    // 7 the arrow is "pgc_Tab27" and the pill "pgc27_TabLeft".
    lines.Add({IconButton(tab, "TabLeft", fmt::format("{}_Tab{}{}", id, tab.index, number), classes,
                          "fa fa-arrow-left fa-1x")});
  }

  void AddRightArrow(Lines& lines, const Tab& tab, std::string_view classes) const {
    if (!more_after || &tab != &tabs.back()) return;
    lines.Add({IconButton(tab, "TabRight", IdOf(tab) + "_TabRight", classes, "fa fa-arrow-right fa-1x")});
  }

  const LabelElement& element;
  const TUniPageControl& pages;
  const std::string_view event;
  const std::string id;
  const int number = DrawElementNumber();
  std::vector<Tab> tabs;
  int last;
  bool more_before;
  bool more_after;
};

TUniPageControl* FindPages(const LabelElement& element, std::string_view name) {
  // Comes before the lookup, so the label is switched to HTML even when no page control is found.
  element.label.set_text_conversion(txtHTML);
  return element.form.Find<TUniPageControl>(name);
}

// The one behind "pgc:", marked as the dispatcher marks it when it has moved the window.
TUniPageControl* FindAndMarkPages(const LabelElement& element) {
  TUniPageControl* pages = FindPages(element, FirstWord(Trim(TextAfter(element.directive, "pgc:"))));
  if (!pages) return nullptr;
  // Replaces the whole hint: with page 3 active, "pgcMain" gets "pgcMain tb_ini:3 tb_end:1".
  pages->set_hint(fmt::format("{} tb_ini:{} tb_end:1", pages->name(), pages->active_page_index()));
  pages->set_tag(0);
  return pages;
}

std::string NavTab(const Bar& bar, const Tab& tab, std::string_view state) {
  return fmt::format(
      R"(<li class="nav-item">  <a class="nav-link {}" id="custom-content-below-home-tab{}" data-toggle="pill")"
      R"( href="#custom-content-below-home-tab{}{}" {} role="tab" aria-controls="custom-content-below-home")"
      R"( aria-selected="{}">{}</a></li>)",
      state, bar.IdOf(tab), bar.id, bar.number, bar.Raises(tab, tab.Action()), tab.active, tab.caption());
}

void SpanParent(TUniLabel& label) {
  // The alignment has to go first, since an aligned label would have its bounds set by its parent
  // again. In a parent 400 wide the label then starts at 8 and is 392 wide, which reaches the
  // right edge.
  label.set_align(alNone);
  TUniControl* parent = label.parent();
  if (!parent) return;
  if (auto* scrolling = parent->As<ScrollOption>()) scrolling->set_auto_scroll(false);
  label.set_bounds({kPillBarInset, label.top(), parent->width() - kPillBarInset, label.height()});
}

std::string_view PillClass(std::string_view directive, const Tab& tab) {
  if (!tab.active) return "ButtonThemeInactive";
  // The key for one tab wins over the general one and counts from 1: the page with index 0 looks
  // for "cls-tab1-active:" first. An empty word falls through to the next key and at last to the
  // default.
  for (const std::string& key :
       {fmt::format("cls-tab{}-active:", tab.index + 1), std::string("cls-active:")}) {
    if (const std::string_view chosen = WordAfter(directive, key); !chosen.empty()) return chosen;
  }
  return "ButtonThemeTab";
}

// It stands inside the pill, whose own click would turn to the page that is closing.
std::string CloseLink(const Bar& bar, const Tab& tab) {
  if (!tab.active || tab.index == 0 || IsPinnedPage(tab.page)) return "";
  return fmt::format(R"(<a onclick="event.stopPropagation(); )"
                     R"(ajaxRequest( MainForm.htmlFrame , {} , [{}]);">)"
                     R"(<span> <i class="fas fa-times"></i></span></a>)",
                     EventText(bar.event), bar.Params(tab, "_closeTab"));
}

std::string Pill(const Bar& bar, const Tab& tab) {
  const std::string caption = Contains(tab.caption(), "<span>")
                                  ? std::string(tab.caption())
                                  : fmt::format(R"(<i class=""></i><span> {}</span>)", tab.caption());
  // HTML goes by the presence of `disabled`, whatever its value, so an enabled page must leave the
  // attribute out altogether.
  return fmt::format(R"(    <button {} id="{}_TabLeft" type="button" {} class="btn {} {}">{}{}</button>)",
                     bar.Raises(tab, tab.Action()), bar.IdOf(tab),
                     tab.page.enabled() ? "" : R"(disabled = "disable")", bar.ButtonClass(),
                     PillClass(bar.element.directive, tab), caption, CloseLink(bar, tab));
}

void AddCardTab(Lines& lines, const Bar& bar, const Tab& tab, std::string_view pane) {
  lines.Add({R"(         <li class="nav-item">)",
             fmt::format(R"(            <a class="nav-link {state}" id="{pane}-tab" data-toggle="pill")"
                         R"( href="#{pane}" {onclick} role="tab" aria-controls="{pane}")"
                         R"( aria-selected="{active}">{caption})",
                         fmt::arg("state", tab.active ? "active" : ""), fmt::arg("pane", pane),
                         fmt::arg("onclick", bar.Raises(tab, tab.Action())), fmt::arg("active", tab.active),
                         fmt::arg("caption", tab.caption())),
             "            </a>", "         </li>"});
}

// It stays empty: the page's content is in the page control.
void AddCardPane(Lines& lines, const Tab& tab, std::string_view pane) {
  lines.Add(
      {fmt::format(R"(<div class="tab-pane fade{0}" id="{1}" role="tabpanel" aria-labelledby="{1}-tab">)",
                   tab.active ? " active show" : "", pane),
       "</div>"});
}

}  // namespace

bool IsPinnedPage(const TUniTabSheet& page) { return Contains(page.hint(), "closebtn:false"); }

void RenderTabBar(LabelElement& element) {
  TUniPageControl* pages = FindAndMarkPages(element);
  if (!pages) return;
  const Bar bar(element, *pages, Before(element.directive, ":"), element.tab_window.phone);

  Lines lines = {
      R"(<div class="row">)", R"(  <div class="col-md-12">)",
      fmt::format(R"(     <ul class="nav nav-tabs" id="custom-content-below-tab{}{}" role="tablist">)",
                  bar.id, bar.number)};
  for (const Tab& tab : bar.tabs) {
    const std::string_view state = tab.active ? "active color-gray" : "color-silver";
    bar.AddLeftArrow(lines, tab, state);
    lines.Add({NavTab(bar, tab, state)});
    bar.AddRightArrow(lines, tab, state);
  }
  lines.Add({"     </ul>", "  </div>", "</div>"});
  element.Show(lines.OnOneLine());
}

void RenderPillBar(LabelElement& element) {
  TUniPageControl* pages = FindAndMarkPages(element);
  if (!pages) return;
  SpanParent(element.label);
  const Bar bar(element, *pages, Before(element.directive, ":"), CurrentDevice().portrait);
  // `last` is an index, not a count: a narrow bar of five pages has no such button at start 0,
  // where `last` is 1, but has one from start 1 on.
  const bool closes_all = bar.last > 1 && !Contains(element.label.hint(), "closeall:off");

  Lines lines = {R"(<div class="row" >)", R"(  <div class="col-md-12">)",
                 fmt::format(R"(     <div class="{} btn-group-justified">)",
                             State().RTL ? "zk-btn-group-rtl" : "btn-group")};
  for (const Tab& tab : bar.tabs) {
    bar.AddLeftArrow(lines, tab, "ButtonThemeTab");
    lines.Add({Pill(bar, tab)});
    if (closes_all && &tab == &bar.tabs.back()) {
      lines.Add({bar.IconButton(tab, "_closeAllTabs", bar.IdOf(tab) + "_closeAllTabs", "ButtonThemeTab",
                                "fas fa-window-close")});
    }
    bar.AddRightArrow(lines, tab, "ButtonThemeTab");
  }
  lines.Add({"     </div>", "  </div>", "</div>"});
  element.Show(lines.OnOneLine());
}

void RenderCardTabBar(LabelElement& element) {
  // The page control's name follows "__" here and the event ends at "_", as in "Open__pgcMain".
  // Unlike the other two bars, this one leaves the page control's hint and tag as they are.
  TUniPageControl* pages = FindPages(element, Trim(After(element.directive, "__")));
  if (!pages) return;
  const Bar bar(element, *pages, Before(element.directive, "_"), element.tab_window.phone);
  const std::string pane = fmt::format("custom-tabs-four-{}{}", bar.id, bar.number);

  Lines lines = {R"(     <div class="card card-primary card-outline card-outline-tabs">)",
                 R"(        <div class="card-header p-0 border-bottom-0">)",
                 R"(           <ul class="nav nav-tabs" id="custom-tabs-four-tab" role="tablist">)"};
  for (const Tab& tab : bar.tabs) AddCardTab(lines, bar, tab, pane);
  lines.Add({"           </ul>", "        </div>", R"(<div class="card-body">)",
             fmt::format(R"(  <div class="tab-content" id="custom-tabs-four-tabContent{}">)", bar.number)});
  // A second pass over the tabs, since their list has to be closed before the panes begin.
  for (const Tab& tab : bar.tabs) AddCardPane(lines, tab, pane);
  lines.Add({"  </div>", "</div>", "      </div>"});
  element.Show(lines.text());
}

}  // namespace korvel
