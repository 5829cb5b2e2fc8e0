// Controls that show a picture, HTML or another page.
#pragma once

#include "platform/ui/basic_controls.h"

namespace korvel {

class TUniImage : public TUniControl {
 public:
  // Relative to the page, such as "files/images/logo.svg"; empty shows nothing.
  const std::string& url() const { return url_; }
  void set_url(std::string_view url) { Change(url_, url); }
  // A served file by its full path, whose letter case need not match the file's, as the application was
  // written for a file system that ignores it. Throws EFOpenError when it is missing or outside the files
  // folder.
  void LoadFromFile(const std::string& path);
  // The bytes of a PNG picture, which travel inside the reply.
  void LoadPng(std::string_view png);

  void set_stretch(bool stretch) { Change(stretch_, stretch); }
  void set_proportional(bool proportional) { Change(proportional_, proportional); }
  void set_center(bool center) { Change(center_, center); }

 protected:
  std::string_view Widget() const override { return "image"; }
  void Describe(PropertyWriter& out) const override;

 private:
  std::string url_;
  bool stretch_ = false;
  bool proportional_ = false;
  bool center_ = false;
};

// HTML inside the page; its scripts run. It also receives the events of ajaxRequest(), even when hidden.
class TUniHTMLFrame : public TUniControl, public ScrollOption {
 public:
  bool has_alignment() const override { return true; }

  const std::string& html() const { return html_; }
  void set_html(std::string_view html) { Change(html_, html); }
  bool auto_scroll() const override { return auto_scroll_; }
  void set_auto_scroll(bool auto_scroll) override { Change(auto_scroll_, auto_scroll); }

  void HandleEvent(std::string_view event, const TUniStrings& params) override;

  std::function<void(TComponent& Sender, std::string_view EventName, const TUniStrings& Params)> OnAjaxEvent;

 protected:
  std::string_view Widget() const override { return "htmlFrame"; }
  void Describe(PropertyWriter& out) const override;

 private:
  std::string html_;
  bool auto_scroll_ = false;
};

class TUniURLFrame : public TUniControl {
 public:
  const std::string& url() const { return url_; }
  void set_url(std::string_view url) { Change(url_, url); }

 protected:
  std::string_view Widget() const override { return "urlFrame"; }
  void Describe(PropertyWriter& out) const override;

 private:
  std::string url_;
};

}  // namespace korvel
