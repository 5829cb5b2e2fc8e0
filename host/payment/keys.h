// The payment's two secrets. Neither has a default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/settings.h"

namespace korvel {

// Shared with the system that issues the tokens.
struct TokenKey {
  uint16_t seed;
  uint16_t multiplier;
  uint16_t addend;
};

// These throw ESettingError.
TokenKey ConfiguredTokenKey();
std::string ConfiguredCookieSecret();

// Why a value cannot work, or empty when it can. The text never shows the value.
std::string TokenKeyPartProblem(std::string_view value);
std::string CookieSecretProblem(std::string_view value);

}  // namespace korvel
