#include "host/payment/keys.h"

#include <fmt/core.h>

#include "platform/base/number.h"
#include "platform/base/settings.h"

namespace korvel {
namespace {

std::string RequiredSetting(std::string_view key) {
  std::string value = Setting(key);
  if (value.empty()) throw ESettingError(fmt::format("The setting {} is missing", key));
  return value;
}

uint16_t KeyPart(std::string_view key) {
  const int number = StrToIntDef(RequiredSetting(key), -1);
  if (number < 0 || number > UINT16_MAX) {
    throw ESettingError(fmt::format("The setting {} must be a number from 0 to 65535", key));
  }
  return static_cast<uint16_t>(number);
}

}  // namespace

TokenKey ConfiguredTokenKey() {
  return {KeyPart("token_seed"), KeyPart("token_multiplier"), KeyPart("token_addend")};
}

std::string ConfiguredCookieSecret() { return RequiredSetting("cookie_secret"); }

}  // namespace korvel
