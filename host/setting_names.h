// The keys and variables that the operator wrote and nothing reads, which are most often misspelt.
#pragma once

namespace korvel {

// Names each key of the configuration file that is read from no section, or not from its own, and each
// environment variable KORVEL_... that is no setting, with the known name that is closest to it.
void NameUnreadSettings();

}  // namespace korvel
