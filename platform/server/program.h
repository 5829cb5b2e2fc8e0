#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/log.h"

namespace korvel {

// Runs when the server module has started, before the server listens.
using StartUpStep = std::function<void()>;

// The whole of a program that serves the registered application: reads `--root DIR`, serves until SIGTERM or
// SIGINT, and gives the exit status. `serving` runs once the server listens, on the main thread; a stop
// signal that comes meanwhile is taken when it returns.
int RunServerProgram(std::span<char* const> arguments, const StartUpStep& prepare,
                     const StartUpStep& serving = nullptr);

// A setting, or its fallback while the configuration file cannot be read: the server module reports that,
// and the start goes on.
std::string StartUpSetting(std::string_view key, std::string_view fallback = "");

// A limit: the setting when it is a positive whole number, else the fallback.
int PositiveStartUpSetting(std::string_view key, int fallback);

// Why a value of the setting listen cannot work, or empty when it can.
std::string ListenAddressProblem(std::string_view value);

}  // namespace korvel
