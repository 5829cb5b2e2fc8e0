// Forms and frames: a subclass names itself and adds its controls in its constructor, and overrides the
// handlers that it needs.
#pragma once

#include "platform/ui/basic_controls.h"

namespace korvel {

enum TModalResult : uint8_t { mrNone, mrOk, mrCancel };

// Modifier keys, combined with "|".
using TShiftState = uint8_t;
inline constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4;

inline constexpr int kEscapeKey = 27;

struct MonitoredKey {
  int KeyStart = 0;
  int KeyEnd = 0;
  // Off keeps the browser from doing what it would do on these keys.
  bool HandleBrowser = true;
  bool operator==(const MonitoredKey&) const = default;
};

// The keys that reach UniFormKeyDown besides Esc.
struct MonitoredKeys {
  std::vector<MonitoredKey> Keys;
  bool Enabled = false;
  // The browser's own action stays for all keys that are not listed.
  bool KeyHandleAll = true;
  // Keys that are not listed are reported too.
  bool KeyEnableAll = false;
  bool operator==(const MonitoredKeys&) const = default;
};

// A borderless window that the application owns. It is hidden until shown, and freed when it closes.
class TUniForm : public CaptionedControl, public ScrollOption {
 public:
  TUniForm() { set_visible(false); }
  // Leaves the form hidden.
  void Define(const ControlDefinition& definition) override;

  // Runs UniFormBeforeShow and UniFormShow. UniFormAfterShow and UniFormReady follow when the current
  // handler has ended.
  void Show();
  // Returns at once; `on_close` may be empty.
  void ShowModal(std::function<void(TModalResult)> on_close);
  // Returns when the form has closed. The session serves the browser's events meanwhile.
  TModalResult ShowModal();
  // Closing the main form ends the session.
  void Close(TModalResult result = mrNone);

  bool modal() const { return modal_; }
  // A maximized form, and so the main form, has the size of the screen and follows it.
  void Maximize();
  void MakeMainForm();
  // The session's news of a new screen size.
  void ScreenResized();

  bool auto_scroll() const override { return auto_scroll_; }
  void set_auto_scroll(bool auto_scroll) override { Change(auto_scroll_, auto_scroll); }
  // Only with key preview does the form hear of keys.
  bool key_preview() const { return key_preview_; }
  void set_key_preview(bool key_preview) { Change(key_preview_, key_preview); }
  const MonitoredKeys& monitored_keys() const { return monitored_keys_; }
  void set_monitored_keys(const MonitoredKeys& keys) { Change(monitored_keys_, keys); }
  // Enter moves to the next control and Shift+Enter to the previous one, selecting its text.
  void set_navigate_keys(bool navigate) { Change(navigate_keys_, navigate); }

  // The load mask over the form.
  void ShowMask(std::string_view message) { Change(mask_, message); }
  void HideMask() { Change(mask_, std::nullopt); }
  bool masked() const { return mask_.has_value(); }

  void Created() override { UniFormCreate(); }
  void HandleEvent(std::string_view event, const TUniStrings& params) override;

 protected:
  virtual void UniFormCreate() {}
  virtual void UniFormBeforeShow() {}
  virtual void UniFormShow() {}
  virtual void UniFormAfterShow() {}
  virtual void UniFormReady() {}
  virtual void UniFormScreenResize(int /*AWidth*/, int /*AHeight*/) {}
  virtual void UniFormKeyDown(int /*Key*/, TShiftState /*Shift*/) {}
  virtual void UniFormDestroy() {}

  void Destroying() override;
  std::string_view Widget() const override { return "form"; }
  void Describe(PropertyWriter& out) const override;
  TComponent& DefinitionOwner() override { return *this; }
  bool StandsAlone() const override { return true; }

 private:
  void PostHandler(void (TUniForm::*handler)());

  MonitoredKeys monitored_keys_;
  std::optional<std::string> mask_;
  std::function<void(TModalResult)> on_close_;
  TModalResult modal_result_ = mrNone;
  bool modal_ = false;
  bool main_ = false;
  bool maximized_ = false;
  bool auto_scroll_ = false;
  bool key_preview_ = false;
  bool navigate_keys_ = false;
};

// A group of controls that is shown inside a parent.
class TUniFrame : public TUniControl, public ScrollOption {
 public:
  bool auto_scroll() const override { return auto_scroll_; }
  void set_auto_scroll(bool auto_scroll) override { Change(auto_scroll_, auto_scroll); }

  void Created() override { UniFrameCreate(); }

 protected:
  virtual void UniFrameCreate() {}
  // Runs when the handler that gave the frame its parent has ended.
  virtual void UniFrameReady() {}

  std::string_view Widget() const override { return "frame"; }
  void Describe(PropertyWriter& out) const override;
  TComponent& DefinitionOwner() override { return *this; }
  void ParentChanged() override;

 private:
  bool auto_scroll_ = false;
};

}  // namespace korvel
