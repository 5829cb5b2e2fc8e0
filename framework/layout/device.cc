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

}  // namespace korvel
