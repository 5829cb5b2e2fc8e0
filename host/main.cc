#include <fmt/format.h>

#include <vector>

#include "host/registrations.h"
#include "platform/base/settings.h"
#include "platform/db/connection_string.h"
#include "platform/server/program.h"

namespace korvel {
namespace {

// The server starts all the same: settings are read when they are needed, so they can be added while it runs.
void NameMissingSettings() {
  std::vector<std::string_view> missing;
  for (const std::string_view key : {"cookie_secret", "token_seed", "token_multiplier", "token_addend"}) {
    if (StartUpSetting(key).empty()) missing.push_back(key);
  }
  if (!missing.empty()) {
    ReportToOperator(fmt::format("Required settings are missing from section [Deployment] of {}: {}",
                                 ConfigFilePath(), fmt::join(missing, ", ")));
  }
  try {
    ConfiguredConnectionString();
  } catch (const std::exception& error) {
    ReportToOperator(error.what());
  }
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
  korvel::RegisterApplication();
  return korvel::RunServerProgram({argv, argv + argc}, korvel::NameMissingSettings);
}
