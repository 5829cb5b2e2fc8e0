#include "framework/layout/layout_services.h"

#include "platform/server/session.h"

namespace korvel {

LayoutServices& Services() { return *UniApplication().FindInstance<LayoutServices>(); }

}  // namespace korvel
