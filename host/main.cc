#include "host/registrations.h"
#include "host/start_up_checks.h"
#include "host/start_up_trials.h"
#include "platform/server/program.h"

int main(int argc, char** argv) {
  korvel::RegisterApplication();
  return korvel::RunServerProgram({argv, argv + argc}, korvel::CheckSettings, korvel::TryDatabaseAndGateway);
}
