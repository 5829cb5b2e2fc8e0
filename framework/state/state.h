#pragma once

#include "framework/state/session_state.h"
#include "platform/server/main_module.h"

namespace korvel {

// The main module as the framework sees it. The host's own main module derives from it.
class StateModule : public TUniGUIMainModule, public SessionState {};

// Of the calling thread's session.
StateModule& State();

}  // namespace korvel
