#pragma once

#include <string_view>

#include "platform/ui/control.h"

namespace korvel {

// The control that a directive of `control` refers to: "parent", or a name. A missing one is reported under
// `directive`, and gives null.
const TUniControl* FindTarget(std::string_view directive, std::string_view word, const TUniControl& control,
                              const TComponent& owner);

}  // namespace korvel
