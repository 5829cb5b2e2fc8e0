// Labels, buttons, panels and the scroll box.
#pragma once

#include "platform/ui/control.h"

namespace korvel {

enum TTextConversion : uint8_t { txtNone, txtHTML };

class TUniLabel : public CaptionedControl {
 public:
  bool has_alignment() const override { return true; }

  TTextConversion text_conversion() const { return text_conversion_; }
  void set_text_conversion(TTextConversion conversion) { Change(text_conversion_, conversion); }
  // The browser lets the box grow around the caption instead of wrapping it. The server's box stays.
  bool auto_size() const { return auto_size_; }
  void set_auto_size(bool auto_size) { Change(auto_size_, auto_size); }
  // A transparent label does not show its colour.
  bool transparent() const { return transparent_; }
  void set_transparent(bool transparent) { Change(transparent_, transparent); }

 protected:
  std::string_view Widget() const override { return "label"; }
  void Describe(PropertyWriter& out) const override;

 private:
  TTextConversion text_conversion_ = txtNone;
  bool auto_size_ = true;
  bool transparent_ = true;
};

// A button's caption is HTML.
class TUniCustomButton : public CaptionedControl {
 public:
  // The browser disables the button from a click until its reply.
  void set_locks_while_busy(bool locks) { Change(locks_while_busy_, locks); }

 protected:
  std::string_view Widget() const override { return "button"; }
  void Describe(PropertyWriter& out) const override;

 private:
  bool locks_while_busy_ = false;
};

class TUniButton : public TUniCustomButton {};
class TUniBitBtn : public TUniCustomButton {};
class TUniSpeedButton : public TUniCustomButton {};

// A parent whose content can scroll; panels and frames only do so on request.
class ScrollOption {
 public:
  virtual bool auto_scroll() const = 0;
  virtual void set_auto_scroll(bool auto_scroll) = 0;

 protected:
  ~ScrollOption() = default;
};

// A panel's caption is plain text, behind its children.
class TUniCustomPanel : public CaptionedControl, public ScrollOption {
 public:
  bool has_alignment() const override { return true; }

  bool auto_scroll() const override { return auto_scroll_; }
  void set_auto_scroll(bool auto_scroll) override { Change(auto_scroll_, auto_scroll); }
  bool border() const { return border_; }
  void set_border(bool border) { Change(border_, border); }
  // HTML behind the children, as the browser object's update() sets it.
  const std::string& body_html() const { return body_html_; }
  void set_body_html(std::string_view html) { Change(body_html_, html); }

 protected:
  std::string_view Widget() const override { return "panel"; }
  void Describe(PropertyWriter& out) const override;

 private:
  std::string body_html_;
  bool border_ = false;
  bool auto_scroll_ = false;
};

class TUniContainerPanel : public TUniCustomPanel {};
class TUniSimplePanel : public TUniCustomPanel {};
class TUniPanel : public TUniCustomPanel {
 public:
  TUniPanel() { set_border(true); }
};

class TUniScrollBox : public TUniControl {
 public:
  void ScrollTo(int x, int y);
  bool vertical_only() const { return vertical_only_; }
  void set_vertical_only(bool vertical_only) { Change(vertical_only_, vertical_only); }

 protected:
  std::string_view Widget() const override { return "scrollBox"; }
  void Describe(PropertyWriter& out) const override;

 private:
  bool vertical_only_ = false;
};

}  // namespace korvel
