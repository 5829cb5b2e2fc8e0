// The geometry pass: fits the captions, sizes and places of single controls to the device and the screen.
#pragma once

#include "platform/ui/component.h"

namespace korvel {

// Visits the owner's components from the second on. Reports its own errors.
void zk_DynamicAlignment(const TComponent& Owner);

}  // namespace korvel
