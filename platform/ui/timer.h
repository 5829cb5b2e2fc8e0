#pragma once

#include "platform/ui/component.h"

namespace korvel {

// Ticks in the browser, so it stops with the page. It starts switched off.
class TUniTimer : public TComponent {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled) { Change(enabled_, enabled); }
  int interval() const { return interval_ms_; }
  void set_interval(int milliseconds) { Change(interval_ms_, milliseconds); }
  // Whether the load mask covers the page while a tick is under way.
  void set_masks_screen(bool masks) { Change(masks_screen_, masks); }

  void HandleEvent(std::string_view event, const TUniStrings& params) override;

  TNotifyEvent OnTimer;

 protected:
  std::string_view Widget() const override { return "timer"; }
  void Describe(PropertyWriter& out) const override;

 private:
  int interval_ms_ = 1000;
  bool enabled_ = false;
  bool masks_screen_ = false;
};

}  // namespace korvel
