#include "platform/server/admin_password.h"

#include <algorithm>
#include <cctype>

#include "platform/base/digest.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

namespace korvel {

bool IsAdminPassword(std::string_view password) {
  return ConstantTimeEquals(AsciiMd5Hex(password), AsciiUpper(Setting("admin_password_md5")));
}

std::string AdminDigestProblem(std::string_view value) {
  const bool digest =
      value.size() == 32 && std::ranges::all_of(value, [](char c) { return std::isxdigit(c); });
  return digest ? "" : "it is no MD5 digest of 32 hexadecimal digits";
}

}  // namespace korvel
