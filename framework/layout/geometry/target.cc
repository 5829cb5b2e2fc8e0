/*
 * Resolves the word in a directive to a control. "parent" means the control's parent or, when it
 * has none, the owner itself if that is a control; other words are looked up by name.
 */
#include "framework/layout/geometry/target.h"

#include <fmt/core.h>

#include "framework/layout/layout_services.h"
#include "framework/layout/lookup.h"
#include "platform/base/escape.h"

namespace korvel {

const TUniControl* FindTarget(std::string_view directive, std::string_view word, const TUniControl& control,
                              const TComponent& owner) {
  const TUniControl* parent = control.parent() ? control.parent() : owner.As<TUniControl>();
  const TUniControl* target = word == "parent" ? parent : FindControl(word, &owner);
  // The word comes from a hint, so it is escaped before it enters the message.
  if (!target) ShowLayoutError(fmt::format("{} Obj:{} not found.", directive, EscapeHtml(word)));
  return target;
}

}  // namespace korvel
