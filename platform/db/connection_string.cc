#include "platform/db/connection_string.h"

#include <fmt/core.h>

#include <algorithm>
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

// The keys whose values the operator is shown. Any other may be a password, whatever its name.
constexpr std::string_view kShownKeys[] = {
    "Driver",
    "DSN",
    "Server",
    "Port",
    "Database",
    "UID",
    "TDS_Version",
    "ClientCharset",
    "Timeout",
    "Encrypt",
    "TrustServerCertificate",
};

bool IsShownKey(std::string_view key) {
  return std::ranges::any_of(kShownKeys,
                             [key](std::string_view shown) { return EqualsIgnoreCase(shown, key); });
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7f; }

bool IsKeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Takes a value, as it is written, off the front of `rest`, up to the ";" behind it. Nothing when drivers
// may end it elsewhere or read it otherwise.
std::optional<std::string_view> TakeClearValue(std::string_view& rest) {
  const bool braced = rest.starts_with('{');
  const size_t end = braced ? rest.find('}', 1) : std::min(rest.find(';'), rest.size());
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view value = rest.substr(0, braced ? end + 1 : end);
  rest.remove_prefix(value.size());
  if (!rest.empty() && !rest.starts_with(';')) return std::nullopt;
  if (braced) return value;
  if (value.find_first_of("{}=") != std::string_view::npos || Trim(value) != value) return std::nullopt;
  return value;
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
  // As "user:password@host" or a mistyped address would, which the driver might name back.
  if (value.find_first_of("@/") != std::string_view::npos)
    return "it holds a \"@\" or a \"/\", as no host does";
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

std::optional<std::string> ShownConnectionString(std::string_view text) {
  if (text.empty() || !std::ranges::none_of(text, IsControl)) return std::nullopt;
  std::string shown;
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view key = rest.substr(0, rest.find('='));
    if (key.size() == rest.size() || key.empty() || !std::ranges::all_of(key, IsKeyCharacter)) {
      return std::nullopt;
    }
    rest.remove_prefix(key.size() + 1);
    const std::optional<std::string_view> value = TakeClearValue(rest);
    if (!value) return std::nullopt;
    // A value that holds these may have swallowed a password: "UID=sa PWD=x", "Server=sa:x@db".
    const bool clear = IsShownKey(key) && value->find_first_of("@=") == std::string_view::npos;
    shown += fmt::format("{}={}", key, clear ? *value : std::string_view("…"));
    if (rest.starts_with(';')) shown += rest.front(), rest.remove_prefix(1);
  }
  return shown;
}

}  // namespace korvel
