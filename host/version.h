#pragma once

#include <string_view>

namespace korvel {

// A value of the program's version table, such as "ProductName"; empty when there is none.
std::string_view GetVersionInfoValue(std::string_view name);

inline std::string_view GetFileVersion() { return GetVersionInfoValue("FileVersion"); }

}  // namespace korvel
