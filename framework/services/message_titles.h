// The two titles that are Persian whatever the session's language.
#pragma once

#include <string_view>

namespace korvel {

inline constexpr std::string_view kSuccessTitle = "موفق";
inline constexpr std::string_view kErrorTitle = "خطا";

}  // namespace korvel
