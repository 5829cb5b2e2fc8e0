#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"

namespace korvel {

struct WalkedControl {
  int index;  // among all the owner's components
  TUniControl& control;
};

// What a pass visits: the owner's controls in creation order, less action and help classes. Controls
// that the pass creates on its way are not among them.
std::vector<WalkedControl> ControlsOf(const TComponent& owner);
// The same, or just `only` when it is given.
std::vector<WalkedControl> ControlsOf(const TComponent& owner, TComponent* only);

// The first failure ends the walk and gives false; the plain message box tells where in `routine` it was.
bool WalkOrReport(std::string_view routine, const std::vector<WalkedControl>& controls,
                  const std::function<void(TUniControl&)>& step);

}  // namespace korvel
