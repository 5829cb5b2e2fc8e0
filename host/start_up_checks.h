// What the operator is told at start-up about the settings.
#pragma once

namespace korvel {

// Names the required settings that are missing, and each setting whose value cannot work, with why and what
// follows. The server starts all the same: settings are read when they are needed, so they can be mended
// while it runs.
void CheckSettings();

}  // namespace korvel
