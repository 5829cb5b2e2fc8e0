#pragma once

#include <functional>
#include <span>
#include <string>

namespace korvel {

// Runs when the server module has started, before the server listens.
using StartUpStep = std::function<void()>;

// The whole of a program that serves the registered application: reads `--root DIR`, serves until SIGTERM or
// SIGINT, and gives the exit status.
int RunServerProgram(std::span<char* const> arguments, const StartUpStep& prepare);

// For the operator: to the standard error stream and the log.
void ReportToOperator(const std::string& text);

}  // namespace korvel
