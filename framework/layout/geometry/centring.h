// "center:", such as "center:parent xy" or "center:paBox x:20".
#pragma once

#include <string_view>

#include "framework/layout/device.h"
#include "platform/ui/control.h"

namespace korvel {

// An offset moves the control by half its value.
struct Centring {
  bool horizontally = false;
  bool vertically = false;
  int offset_x = 0;
  int offset_y = 0;
};

// `mode` is what follows the target in the directive.
Centring ReadCentring(std::string_view mode, Size target, Device device);

// Never at a negative left or top.
Rect Centred(Rect box, Size container, const Centring& centring);

// On the screen when there is no container.
void zk_CenterInParent(TUniControl& Control, const TUniControl* Container, const Centring& centring);

// Applies the directive whose value is `Value`. False when that is empty, or when its target is missing,
// which is reported.
bool zk_CenterControl(const TComponent& Owner, TUniControl& Control, std::string_view Value);

}  // namespace korvel
