/*
 * Turns the session's screen flags into a Device, and finds the words of a directive that speak of
 * it by plain substring search.
 */
#include "framework/layout/device.h"

#include "framework/state/state.h"
#include "platform/base/text.h"

namespace korvel {

Device CurrentDevice() {
  const DeviceState& state = State();
  return {state.varB_Mobile_Screen, state.varB_Mobile_Screen_Portrait, state.varB_Mobile_Screen_Landscape};
}

bool NamesDevice(std::string_view words, Device device) {
  if (device.desktop()) return Contains(words, "desktop");
  return (device.portrait && Contains(words, "mobile-v")) ||
         (device.landscape && Contains(words, "mobile-h")) ||
         (Contains(words, "mobile") && !Contains(words, "mobile-"));
}

std::string DeviceKey(std::string_view value, Device device, std::string_view prefix) {
  if (device.desktop()) return "";
  const std::string any = std::string(prefix) + "mobile-";
  // In "mobile-v-12 mobile-20" an upright screen finds "mobile-v-", while a sideways one falls
  // through to "mobile-".
  if (device.portrait && Contains(value, any + 'v')) return any + "v-";
  if (device.landscape && Contains(value, any + 'h')) return any + "h-";
  return Contains(value, any) ? any : "";
}

}  // namespace korvel
