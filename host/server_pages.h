#pragma once

#include <string_view>

#include "platform/server/server_module.h"

namespace korvel {

// The exception page and the session-end page, whose last link leads to `framework_url`, if there is one.
ServerPages MakeServerPages(std::string_view framework_url);

}  // namespace korvel
