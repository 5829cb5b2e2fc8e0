#pragma once

#include "platform/ui/control.h"

namespace korvel {

// A page of a page control, which is its parent. Its caption is HTML.
class TUniTabSheet : public CaptionedControl {
 public:
  TUniTabSheet() { set_align(alClient); }
  void Define(const ControlDefinition& definition) override;

  // Hiding the active page's tab activates a neighbour.
  bool tab_visible() const { return tab_visible_; }
  void set_tab_visible(bool tab_visible);
  bool closable() const { return closable_; }
  void set_closable(bool closable) { Change(closable_, closable); }

  // Asks OnClose, then frees the sheet with everything that it shows.
  void Close();

  void HandleEvent(std::string_view event, const TUniStrings& params) override;

  std::function<void(TComponent& Sender, bool& AllowClose)> OnClose;

 protected:
  std::string_view Widget() const override { return "tabSheet"; }
  void Describe(PropertyWriter& out) const override;

 private:
  bool tab_visible_ = true;
  bool closable_ = false;
};

class TUniPageControl : public TUniControl {
 public:
  static constexpr int kTabBarHeight = 36;

  std::vector<TUniTabSheet*> Pages() const;
  int PageCount() const { return static_cast<int>(Pages().size()); }

  TUniTabSheet* active_page() const { return active_page_.get(); }
  // -1 without an active page.
  int active_page_index() const;
  // A sheet of another page control is ignored.
  void set_active_page(TUniTabSheet& sheet);

  bool tab_bar_visible() const { return tab_bar_visible_; }
  void set_tab_bar_visible(bool tab_bar_visible);

 protected:
  std::string_view Widget() const override { return "pageControl"; }
  void Describe(PropertyWriter& out) const override;
  Rect ClientRect() const override;
  bool ShowsChild(const TUniControl& child) const override { return &child == active_page(); }
  void ChildrenChanged() override;

 private:
  friend class TUniTabSheet;

  Handle<TUniTabSheet> active_page_;
  int last_active_index_ = 0;
  bool tab_bar_visible_ = true;
};

}  // namespace korvel
