#pragma once

#include "framework/state/config_values.h"
#include "framework/state/constants.h"
#include "framework/state/form_state.h"
#include "framework/state/interface_texts.h"
#include "framework/state/menu_state.h"
#include "framework/state/theme_values.h"
#include "framework/state/user_state.h"
#include "framework/state/working_values.h"

namespace korvel {

// Everything that a session knows, family by family. A function that needs one family takes that alone.
// A session's handlers run one at a time, so nothing here is locked.
struct SessionState : UserState,
                      DeviceState,
                      ConfigValues,
                      EmailConfig,
                      DatabaseConfig,
                      InputMasks,
                      AppPaths,
                      ThemeValues,
                      InterfaceTexts,
                      MenuState,
                      FormState,
                      DialogAnswers,
                      SearchState,
                      SessionFlags,
                      DateRangeState,
                      ErrorMemory,
                      ScratchValues {};

}  // namespace korvel
