#include "host/payment/keys.h"

#include <fmt/core.h>

#include <cstdlib>

#include "platform/base/number.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr size_t kShortestCookieSecret = 32;

std::string RequiredSetting(std::string_view key, std::string (*problem)(std::string_view)) {
  std::string value = Setting(key);
  if (value.empty()) {
    const std::string variable = SettingVariable(key);
    throw ESettingError(fmt::format("The setting {} has no value in {}{}", key, SettingSource(key),
                                    std::getenv(variable.c_str()) ? "" : ", nor in " + variable));
  }
  if (const std::string why = problem(value); !why.empty()) {
    throw ESettingError(fmt::format("The setting {} cannot work: {}", key, why));
  }
  return value;
}

uint16_t KeyPart(std::string_view key) {
  return static_cast<uint16_t>(*DecimalNumber(RequiredSetting(key, TokenKeyPartProblem)));
}

}  // namespace

TokenKey ConfiguredTokenKey() {
  return {KeyPart("token_seed"), KeyPart("token_multiplier"), KeyPart("token_addend")};
}

std::string ConfiguredCookieSecret() { return RequiredSetting("cookie_secret", CookieSecretProblem); }

std::string TokenKeyPartProblem(std::string_view value) {
  const std::optional<int64_t> number = DecimalNumber(value);
  return number && *number <= UINT16_MAX ? "" : "it is no number from 0 to 65535";
}

// Anyone who guessed it could sign the payment's cookies.
std::string CookieSecretProblem(std::string_view value) {
  return CharCount(value) < kShortestCookieSecret
             ? fmt::format("it is shorter than {} characters", kShortestCookieSecret)
             : "";
}

}  // namespace korvel
