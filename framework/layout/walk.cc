#include "framework/layout/walk.h"

#include <fmt/core.h>

#include "platform/server/session.h"

namespace korvel {
namespace {

TUniControl* AsWalked(TComponent& component) {
  static constinit ClassMemo memo;
  const bool skipped = memo.Answer(typeid(component), [&component] {
    return Contains(component.ClassName(), "TAction") || Contains(component.ClassName(), "THelp");
  });
  return skipped ? nullptr : component.As<TUniControl>();
}

}  // namespace

std::vector<WalkedControl> ControlsOf(const TComponent& owner) {
  std::vector<WalkedControl> controls;
  controls.reserve(owner.ComponentCount());
  int index = 0;
  for (TComponent* component : owner.Components()) {
    if (TUniControl* control = AsWalked(*component)) controls.push_back({index, *control});
    ++index;
  }
  return controls;
}

std::vector<WalkedControl> ControlsOf(const TComponent& owner, TComponent* only) {
  if (!only) return ControlsOf(owner);
  TUniControl* control = AsWalked(*only);
  if (!control || owner.ComponentCount() == 0) return {};
  return {{0, *control}};
}

bool WalkOrReport(std::string_view routine, const std::vector<WalkedControl>& controls,
                  const std::function<void(TUniControl&)>& step) {
  for (const auto& [index, control] : controls) {
    try {
      step(control);
    } catch (const std::exception& error) {
      UniSession().ShowMessage(fmt::format("{}\r\n\r\nI={}\r\n\r\nObj:{}\r\n\r\n{}", routine, index,
                                           control.name(), error.what()));
      return false;
    }
  }
  return true;
}

}  // namespace korvel
