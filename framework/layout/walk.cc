#include "framework/layout/walk.h"

#include <fmt/core.h>

#include "platform/server/session.h"

namespace korvel {

std::vector<WalkedControl> ControlsOf(const TComponent& owner) {
  std::vector<WalkedControl> controls;
  controls.reserve(owner.ComponentCount());
  int index = 0;
  for (TComponent* component : owner.Components()) {
    auto* control = component->As<TUniControl>();
    const std::string_view kind = component->ClassName();
    if (control && !Contains(kind, "TAction") && !Contains(kind, "THelp"))
      controls.push_back({index, *control});
    ++index;
  }
  return controls;
}

void ReportWalkFailure(std::string_view routine, const WalkedControl& at, const std::exception& error) {
  UniSession().ShowMessage(fmt::format("{}\r\n\r\nI={}\r\n\r\nObj:{}\r\n\r\n{}", routine, at.index,
                                       at.control.name(), error.what()));
}

}  // namespace korvel
