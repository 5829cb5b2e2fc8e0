#pragma once

#include <string_view>

namespace korvel {

// Whether the password has the digest of the setting "admin_password_md5". While that is empty, none has.
bool IsAdminPassword(std::string_view password);

}  // namespace korvel
