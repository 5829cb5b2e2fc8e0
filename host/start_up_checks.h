// What the operator is told at start-up about the settings.
#pragma once

#include <string>
#include <string_view>

namespace korvel {

// Names the required settings that are missing, and each setting whose value cannot work, with why and what
// follows. The server starts all the same: settings are read when they are needed, so they can be mended
// while it runs.
void CheckSettings();

// A setting as the start-up lines show it: "key=value in <source>", where a value that may hold a secret is
// shown by its length alone; "key=<fallback>, the default" or "key not set" when it has no value.
std::string SettingAsShown(std::string_view key, std::string_view fallback = "");

}  // namespace korvel
