#include "platform/server/admin_password.h"

#include "platform/base/digest.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

namespace korvel {

bool IsAdminPassword(std::string_view password) {
  return ConstantTimeEquals(AsciiMd5Hex(password), AsciiUpper(Setting("admin_password_md5")));
}

}  // namespace korvel
