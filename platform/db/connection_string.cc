#include "platform/db/connection_string.h"

#include <fmt/core.h>

#include <utility>

#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/db/error.h"

namespace korvel {
namespace {

struct Attribute {
  std::string_view key;
  std::string_view setting;
  std::string_view fallback;
};

constexpr Attribute kAttributes[] = {
    {"Server", "db_server", ""},
    {"Database", "db_name", "Roze"},
    {"UID", "db_user", "sa"},
    {"PWD", "db_password", ""},
};

bool DriverHas(std::string_view connection_string, std::string_view word) {
  return Contains(Before(After(AsciiLower(connection_string), "driver="), ";"), word);
}

bool UsesFreeTds(std::string_view connection_string) { return DriverHas(connection_string, "tds"); }

// Braces go only where they must, because drivers differ on them: SQLite's takes them for a part of the
// value, and FreeTDS 1.3 reads up to the first "};" and knows no doubled "}".
std::string Quoted(std::string_view setting, std::string_view value, bool for_freetds) {
  if (!Contains(value, ";") && !value.starts_with('{') && Trim(value) == value) return std::string(value);
  if (!for_freetds) return fmt::format("{{{}}}", ReplaceAll(value, "}", "}}"));
  if (Contains(value, "};")) {
    throw EDatabaseError(fmt::format("FreeTDS cannot take the setting {}: change it or the driver", setting));
  }
  return fmt::format("{{{}}}", value);
}

// Takes one value and the ";" behind it off the front of `rest`.
std::string TakeValue(std::string_view& rest, bool for_freetds) {
  if (!rest.starts_with('{')) return std::string(Before(std::exchange(rest, After(rest, ";")), ";"));
  rest.remove_prefix(1);
  if (for_freetds) return std::string(Before(std::exchange(rest, After(rest, "};")), "};"));

  std::string value;
  while (!rest.empty() && (rest[0] != '}' || rest.starts_with("}}"))) {
    value += rest[0];
    rest.remove_prefix(rest[0] == '}' ? 2 : 1);
  }
  rest = After(rest, ";");
  return value;
}

bool IsPasswordKey(std::string_view key) {
  return EqualsIgnoreCase(Trim(key), "PWD") || EqualsIgnoreCase(Trim(key), "Password");
}

}  // namespace

std::string ConfiguredConnectionString() {
  if (std::string whole = Setting("db_connection"); !whole.empty()) return whole;

  const std::string driver = Setting("db_driver", "FreeTDS");
  std::string text = fmt::format("Driver={};", driver);
  // A file of SQLite's is named by db_name alone.
  if (!UsesSqlite(text) && Setting("db_server").empty()) {
    throw EDatabaseError(fmt::format(
        "No database is configured: the setting db_server ({}), or db_connection ({}), is missing",
        SettingVariable("db_server"), SettingVariable("db_connection")));
  }
  const bool for_freetds = UsesFreeTds(text);
  for (const auto& [key, setting, fallback] : kAttributes) {
    const std::string value = Setting(setting, fallback);
    if (!value.empty()) text += fmt::format("{}={};", key, Quoted(setting, value, for_freetds));
  }
  if (for_freetds) text += "ClientCharset=UTF-8;";
  // This driver ignores ODBC's time-outs, and would wait 100 seconds for a lock.
  if (UsesSqlite(text)) text += "Timeout=5000;";
  return text;
}

// "host", "host,port" or "host\\instance", as the drivers take it.
std::string DatabaseServerProblem(std::string_view value) {
  if (Contains(value, "://")) return "it is an address of the web, not host, host,port or host\\instance";
  if (Contains(value, "=")) return "it is a connection string, which belongs in db_connection";
  if (Contains(value, " ")) return "it holds a blank";
  if (!Contains(value, ",")) return "";
  return PortOr(After(value, ","), 0) > 0 ? "" : "its port is no number from 1 to 65535";
}

std::string ConnectionStringProblem(std::string_view value) {
  for (const std::string_view part : Split(value, ';')) {
    const std::string_view key = Trim(Before(part, "="));
    if (Contains(part, "=") && (EqualsIgnoreCase(key, "Driver") || EqualsIgnoreCase(key, "DSN"))) return "";
  }
  return "it names no Driver= or DSN=, as an ODBC connection string does";
}

bool UsesSqlite(std::string_view connection_string) { return DriverHas(connection_string, "sqlite"); }

std::string PasswordOf(std::string_view connection_string) {
  for (std::string_view rest = connection_string; !rest.empty();) {
    const std::string_view key = Before(rest, "=");
    rest = After(rest, "=");
    std::string value = TakeValue(rest, UsesFreeTds(connection_string));
    if (IsPasswordKey(key)) return value;
  }
  return "";
}

std::string WithoutPassword(std::string_view connection_string) {
  std::string shown;
  for (std::string_view rest = connection_string; !rest.empty();) {
    const std::string_view attribute = rest;
    const std::string_view key = Before(rest, "=");
    rest = After(rest, "=");
    TakeValue(rest, UsesFreeTds(connection_string));
    if (!IsPasswordKey(key)) shown += attribute.substr(0, attribute.size() - rest.size());
  }
  return shown;
}

}  // namespace korvel
