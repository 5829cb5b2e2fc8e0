#include "platform/db/connection_string.h"

#include <fmt/core.h>

#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/db/error.h"

namespace korvel {
namespace {

// Braces go only where they must: SQLite's driver would take them for a part of the file's name.
std::string Attribute(std::string_view key, std::string_view value) {
  if (value.empty()) return "";
  const bool plain = value.find_first_of(";{}=") == std::string_view::npos && Trim(value) == value;
  return plain ? fmt::format("{}={};", key, value)
               : fmt::format("{}={{{}}};", key, ReplaceAll(value, "}", "}}"));
}

// Takes one value and the ";" behind it off the front of `rest`.
std::string TakeValue(std::string_view& rest) {
  std::string value;
  if (rest.starts_with('{')) {
    rest.remove_prefix(1);
    while (!rest.empty() && (rest[0] != '}' || rest.starts_with("}}"))) {
      value += rest[0];
      rest.remove_prefix(rest[0] == '}' ? 2 : 1);
    }
  } else {
    value = Before(rest, ";");
  }
  rest = After(rest, ";");
  return value;
}

}  // namespace

std::string ConfiguredConnectionString() {
  if (std::string whole = Setting("db_connection"); !whole.empty()) return whole;

  const std::string driver = Setting("db_driver", "FreeTDS");
  const std::string server = Setting("db_server");
  if (server.empty() && driver != "SQLite3") {
    throw EDatabaseError("No database is configured: the setting db_server (or db_connection) is missing");
  }
  return Attribute("Driver", driver) + Attribute("Server", server) +
         Attribute("Database", Setting("db_name", "Roze")) + Attribute("UID", Setting("db_user", "sa")) +
         Attribute("PWD", Setting("db_password")) + (driver == "FreeTDS" ? "ClientCharset=UTF-8;" : "");
}

std::string PasswordOf(std::string_view connection_string) {
  for (std::string_view rest = connection_string; !rest.empty();) {
    const std::string_view key = Trim(Before(rest, "="));
    rest = After(rest, "=");
    std::string value = TakeValue(rest);
    if (EqualsIgnoreCase(key, "PWD") || EqualsIgnoreCase(key, "Password")) return value;
  }
  return "";
}

}  // namespace korvel
