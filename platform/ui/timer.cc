#include "platform/ui/timer.h"

#include "platform/ui/json.h"
#include "platform/ui/property_writer.h"

namespace korvel {

void TUniTimer::HandleEvent(std::string_view event, const TUniStrings&) {
  if (event == "timer" && enabled_ && OnTimer) OnTimer(*this);
}

void TUniTimer::Describe(PropertyWriter& out) const {
  TComponent::Describe(out);
  out.Number("interval", enabled_ ? interval_ms_ : 0);
  out.Json("screenMask", masks_screen_ ? JsonString("") : "");
}

}  // namespace korvel
