// The payment's two secrets. Neither has a default.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/error.h"

namespace korvel {

// Names the setting, and never shows its value.
class ESettingError : public Exception {
  using Exception::Exception;
};

// Shared with the system that issues the tokens.
struct TokenKey {
  uint16_t seed;
  uint16_t multiplier;
  uint16_t addend;
};

// These throw ESettingError.
TokenKey ConfiguredTokenKey();
std::string ConfiguredCookieSecret();

}  // namespace korvel
