#include "framework/state/state.h"

#include "platform/server/session.h"

namespace korvel {

StateModule& State() { return static_cast<StateModule&>(UniSession().main_module()); }

}  // namespace korvel
