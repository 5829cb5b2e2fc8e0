#include "framework/layout/layout_services.h"

#include <utility>

#include "framework/state/state.h"
#include "platform/base/scope_exit.h"
#include "platform/server/session.h"

namespace korvel {

LayoutServices& Services() { return *UniApplication().FindInstance<LayoutServices>(); }

void ShowLayoutError(std::string_view html) {
  bool& reporting = State().reporting_layout_error;
  if (std::exchange(reporting, true)) return;
  const ScopeExit done([&] { reporting = false; });
  Services().zk_ShowError(html);
}

}  // namespace korvel
