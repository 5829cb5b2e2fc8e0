#pragma once

#include <string>
#include <string_view>

namespace korvel {

// Whether the password has the digest of the setting "admin_password_md5". While that is empty, none has.
bool IsAdminPassword(std::string_view password);

// Why a value of admin_password_md5 cannot work, or empty when it can. The text never shows the value.
std::string AdminDigestProblem(std::string_view value);

}  // namespace korvel
