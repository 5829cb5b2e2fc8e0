// Where a session's look is stored: colours in "themes/theme_<name>.ini", switches in the configuration file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/state/theme_values.h"

namespace korvel {

class IniFile;
struct IniKey;

inline constexpr std::string_view kPhoneScrollbarSize = "5";

// A missing file or key gives the default, and so does a name that would lead out of the folder. So does
// a value that cannot be used, such as a colour that is no colour: the log names it once for each version
// of the file.
void ReadThemeColors(std::string_view name, ThemeValues& theme);
// After the colours, from which the focused tab may take its own. `config` is the file at `path`.
void ReadLayoutSwitches(const std::string& path, const std::shared_ptr<const IniFile>& config,
                        ThemeValues& theme);

// The keys of the configuration file that ReadLayoutSwitches() reads.
std::vector<IniKey> LayoutSwitchKeys();

// These throw EInOutError.
void WriteThemeColors(std::string_view name, ThemeValues& theme);
void WriteLayoutSwitches(const ThemeValues& theme);

}  // namespace korvel
