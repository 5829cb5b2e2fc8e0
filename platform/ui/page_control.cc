#include "platform/ui/page_control.h"

#include <algorithm>

#include "platform/ui/property_writer.h"

namespace korvel {
namespace {

TUniPageControl* PageControlOf(const TUniTabSheet& sheet) {
  return sheet.parent() ? sheet.parent()->As<TUniPageControl>() : nullptr;
}

}  // namespace

void TUniTabSheet::Define(const ControlDefinition& definition) {
  CaptionedControl::Define(definition);
  set_align(alClient);
}

void TUniTabSheet::set_tab_visible(bool tab_visible) {
  TUniPageControl* pages = PageControlOf(*this);
  if (Change(tab_visible_, tab_visible) && pages) pages->ChildrenChanged();
}

void TUniTabSheet::Close() {
  bool allow_close = true;
  if (OnClose) OnClose(*this, allow_close);
  if (allow_close) Free();
}

void TUniTabSheet::HandleEvent(std::string_view event, const TUniStrings& params) {
  TUniPageControl* pages = PageControlOf(*this);
  if (!pages || !pages->AcceptsInput() || !pages->tab_bar_visible() || !tab_visible_ || !enabled()) return;
  if (event == "activate") return pages->set_active_page(*this);
  if (event == "close" && closable_) return Close();
  CaptionedControl::HandleEvent(event, params);
}

void TUniTabSheet::Describe(PropertyWriter& out) const {
  CaptionedControl::Describe(out);
  out.Flag("tabHidden", !tab_visible_);
  out.Flag("closable", closable_);
}

std::vector<TUniTabSheet*> TUniPageControl::Pages() const {
  std::vector<TUniTabSheet*> pages;
  for (TUniControl* child : children()) {
    if (auto* sheet = child->As<TUniTabSheet>()) pages.push_back(sheet);
  }
  return pages;
}

int TUniPageControl::active_page_index() const {
  const std::vector<TUniTabSheet*> pages = Pages();
  const auto active = std::ranges::find(pages, active_page());
  return active == pages.end() ? -1 : static_cast<int>(active - pages.begin());
}

void TUniPageControl::set_active_page(TUniTabSheet& sheet) {
  if (sheet.parent() != this) return;
  active_page_ = &sheet;
  last_active_index_ = active_page_index();
  Touch();
}

void TUniPageControl::set_tab_bar_visible(bool tab_bar_visible) {
  if (Change(tab_bar_visible_, tab_bar_visible)) Realign();
}

Rect TUniPageControl::ClientRect() const {
  const int bar = tab_bar_visible_ ? kTabBarHeight : 0;
  return Clamped({0, bar, width(), height() - bar});
}

// When the active page has gone, the last open page at or before its place takes over, else the first.
void TUniPageControl::ChildrenChanged() {
  if (active_page_ && active_page_->parent() == this && active_page_->tab_visible()) {
    return set_active_page(*active_page_);
  }
  const std::vector<TUniTabSheet*> pages = Pages();
  TUniTabSheet* successor = nullptr;
  for (int index = 0; index < std::ssize(pages); ++index) {
    if (pages[index]->tab_visible() && (!successor || index <= last_active_index_)) successor = pages[index];
  }
  active_page_ = nullptr;
  Touch();
  if (successor) set_active_page(*successor);
}

void TUniPageControl::Describe(PropertyWriter& out) const {
  TUniControl::Describe(out);
  out.Reference("activePage", active_page());
  out.Flag("tabBarHidden", !tab_bar_visible_);
}

}  // namespace korvel
