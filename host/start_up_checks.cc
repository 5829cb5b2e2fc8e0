#include "host/start_up_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/services/configuration.h"
#include "host/gateway/payment_gateway.h"
#include "host/payment/keys.h"
#include "host/setting_names.h"
#include "platform/base/date_time.h"
#include "platform/base/ini.h"
#include "platform/base/number.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/base/web_address.h"
#include "platform/db/connection_string.h"
#include "platform/db/odbc_link.h"
#include "platform/server/admin_password.h"
#include "platform/server/client_address.h"
#include "platform/server/program.h"

namespace korvel {
namespace {

// Where a value is read.
enum Source {
  kDeployment,  // Setting(): the environment variable KORVEL_<KEY>, else section [Deployment]
  kApp,         // section [App] of the configuration file
  kEnvironment  // the process's environment variable of that name
};

// How a value may be shown. The lines reach the journal and the log, so whatever may hold a secret is
// shown by its length alone, and that is the default.
enum class Shown {
  kLength,
  kWhole,    // a number, a listen address or a time zone
  kAddress,  // as its parts, where it reads without doubt as one web address or connection string
  kServer,   // whole where it reads without doubt as host, host,port or host\instance, else as kAddress
};

struct SettingCheck {
  std::string_view key;
  // Why a value cannot work, or empty when it can. Never called for a missing value; none when any will do.
  std::string (*problem)(std::string_view value);
  // What follows from a value that cannot work.
  std::string_view then;
  Shown shown = Shown::kLength;
  bool required = false;
  Source source = kDeployment;
};

constexpr std::string_view kNoPayments = "Payments refuse to start until it is mended.";
constexpr std::string_view kNotOnPage = "The pages leave its link out.";
constexpr std::string_view kNoPaymentsWithout = "Payments refuse to start until they are set.";
constexpr std::string_view kNoDatabase = "The database cannot be reached, and no card can load its invoices.";
constexpr std::string_view kUtc = "Times are in UTC: in the log, in the database and to the bank.";

// The driver is read only when there is no whole connection string.
std::string DriverProblem(std::string_view value) {
  return StartUpSetting("db_connection").empty() ? OdbcDriverProblem(value) : "";
}

// One line for each setting. A limit is read with PositiveStartUpSetting(), which keeps the default for a
// value that cannot work.
constexpr SettingCheck kSettingChecks[] = {
    {"cookie_secret", CookieSecretProblem, kNoPayments, Shown::kLength, true},
    {"token_seed", TokenKeyPartProblem, kNoPayments, Shown::kLength, true},
    {"token_multiplier", TokenKeyPartProblem, kNoPayments, Shown::kLength, true},
    {"token_addend", TokenKeyPartProblem, kNoPayments, Shown::kLength, true},
    {"gateway_url", GatewayAddressProblem, kNoPayments, Shown::kAddress},
    {"framework_url", PageAddressProblem, kNotOnPage, Shown::kAddress},
    {"seal_url", PageAddressProblem, kNotOnPage, Shown::kAddress},
    {"product_url", PageAddressProblem, kNotOnPage, Shown::kAddress},
    {"update_log_url", PageAddressProblem, kNotOnPage, Shown::kAddress},
    {"training_video_url", PageAddressProblem, kNotOnPage, Shown::kAddress},
    {"support_ticket_url", PageAddressProblem, kNotOnPage, Shown::kAddress},
    {"db_connection", ConnectionStringProblem, kNoDatabase, Shown::kAddress},
    {"db_server", DatabaseServerProblem, kNoDatabase, Shown::kServer},
    {"db_driver", DriverProblem, kNoDatabase, Shown::kWhole},
    {"db_name", nullptr, kNoDatabase, Shown::kWhole},
    {"admin_password_md5", AdminDigestProblem, "Nobody can log in to the control panel."},
    {"listen", ListenAddressProblem, "The server listens on 127.0.0.1.", Shown::kWhole},
    {"max_sessions", PositiveNumberProblem, "The default, 20000, is used.", Shown::kWhole},
    {"max_new_sessions_per_address", PositiveNumberProblem, "The default, 1000, is used.", Shown::kWhole},
    {"max_connections_per_address", PositiveNumberProblem, "The default, 1000, is used.", Shown::kWhole},
    {"proxy_addresses", ProxyAddresses::Problem, "The proxies are 127.0.0.1 and ::1.", Shown::kWhole},
    {"response_timeout_s", PositiveNumberProblem, "The default, 120 seconds, is used.", Shown::kWhole},
    {"gateway_timeout_ms", PositiveNumberProblem, "The default, 10000, is used.", Shown::kWhole},
    {"app_port", PortProblem, "Port 8075 is used.", Shown::kWhole, false, kApp},
    {"language", LanguageProblem, "The browser's language decides.", Shown::kWhole, false, kApp},
    {"TZ", TimeZoneProblem, kUtc, Shown::kWhole, false, kEnvironment},
};

std::string ValueOf(const SettingCheck& check) {
  switch (check.source) {
    case kDeployment:
      return StartUpSetting(check.key);
    case kApp:
      try {
        return LoadIni(ConfigFilePath())->ReadString("App", check.key);
      } catch (const std::exception&) {
        return "";  // The server module has said that the file cannot be read.
      }
    case kEnvironment:
      break;
  }
  const char* variable = std::getenv(std::string(check.key).c_str());
  return variable ? variable : "";
}

std::string SourceOf(const SettingCheck& check) {
  switch (check.source) {
    case kDeployment:
      return SettingSource(check.key);
    case kApp:
      return "section [App] of " + ConfigFilePath();
    case kEnvironment:
      break;
  }
  return "the environment";
}

// The forms of a value that may hold a password, each giving what of it may be shown, or nothing when the
// value does not read as that form without doubt.
std::optional<std::string> ShownWebAddress(std::string_view value) {
  const std::optional<WebAddress> address = ReadWebAddress(value);
  return address ? std::optional(address->ForLog()) : std::nullopt;
}

constexpr std::optional<std::string> (*kShownForms[])(std::string_view) = {ShownWebAddress,
                                                                           ShownConnectionString};

// What may be shown of a value that reads as exactly one of the forms.
std::optional<std::string> ShownParts(std::string_view value) {
  std::optional<std::string> shown;
  for (const auto form : kShownForms) {
    std::optional<std::string> parts = form(value);
    if (parts && shown) return std::nullopt;
    if (parts) shown = std::move(parts);
  }
  return shown;
}

// A host name or address, then a port or an instance's name, as db_server holds them, in letters, digits and
// the few marks that they are written with.
bool IsServerAddress(std::string_view value) {
  const auto is_name = [](std::string_view part, std::string_view marks) {
    return !part.empty() && std::ranges::all_of(part, [&](char c) {
      return IsAsciiLetter(c) || IsAsciiDigit(c) || Contains(marks, std::string_view(&c, 1));
    });
  };
  const size_t split = value.find_first_of(",\\");
  if (!is_name(value.substr(0, split), ".-_:[]")) return false;
  if (split == std::string_view::npos) return true;
  const std::string_view rest = value.substr(split + 1);
  if (value[split] != ',') return is_name(rest, "_$-");
  const std::optional<int64_t> port = DecimalNumber(rest);
  return port && *port > 0 && *port <= 65535;
}

std::string ShownValue(const SettingCheck& check, std::string_view value) {
  const size_t length = CharCount(value);
  switch (check.shown) {
    case Shown::kWhole:
      return fmt::format("{}={}", check.key, value);
    case Shown::kServer:
      if (IsServerAddress(value)) return fmt::format("{}={}", check.key, value);
      // A value in the wrong setting is shown as it would be in its own.
      [[fallthrough]];
    case Shown::kAddress:
      if (const std::optional<std::string> parts = ShownParts(value))
        return fmt::format("{}={}", check.key, *parts);
      break;

    case Shown::kLength:
      break;
  }
  return fmt::format("{} ({} character{})", check.key, length, length == 1 ? "" : "s");
}

// An environment variable that is set but empty hides the configuration file's value.
bool IsSetButEmpty(const SettingCheck& check) {
  const char* value = check.source == kDeployment ? std::getenv(SettingVariable(check.key).c_str()) : nullptr;
  return value && !*value;
}

// Once the driver is named, what follows from it is not.
void NameDatabaseProblem() {
  if (const std::string driver = StartUpSetting("db_driver");
      !driver.empty() && !DriverProblem(driver).empty()) {
    return;
  }
  try {
    ConfiguredConnectionString();
  } catch (const std::exception& error) {
    ReportToOperator(error.what());
  }
}

}  // namespace

void CheckSettings() {
  std::vector<std::string> missing;
  for (const SettingCheck& check : kSettingChecks) {
    const std::string value = ValueOf(check);
    if (value.empty() && IsSetButEmpty(check)) {
      ReportToOperator(fmt::format("{} in {} is empty, and hides section [Deployment] of {}. {}", check.key,
                                   SourceOf(check), ConfigFilePath(),
                                   check.required ? check.then : "It counts as not set."));
    } else if (value.empty()) {
      if (check.required) missing.push_back(fmt::format("{} ({})", check.key, SettingVariable(check.key)));
    } else if (const std::string why = check.problem ? check.problem(value) : ""; !why.empty()) {
      ReportToOperator(fmt::format("{} in {} cannot work: {}. {}", ShownValue(check, value), SourceOf(check),
                                   why, check.then));
    }
  }
  if (!missing.empty()) {
    ReportToOperator(fmt::format(
        "Required settings are missing from section [Deployment] of {} and from their variables: {}. {}",
        ConfigFilePath(), fmt::join(missing, ", "), kNoPaymentsWithout));
  }
  NameDatabaseProblem();
  NameUnreadSettings();
}

std::string SettingAsShown(std::string_view key, std::string_view fallback) {
  const auto check = std::ranges::find(kSettingChecks, key, &SettingCheck::key);
  const SettingCheck shown = check == std::end(kSettingChecks) ? SettingCheck{key, nullptr, ""} : *check;
  const std::string value = ValueOf(shown);
  if (!value.empty()) return fmt::format("{} in {}", ShownValue(shown, value), SourceOf(shown));
  return fallback.empty() ? fmt::format("{} not set", key)
                          : fmt::format("{}, the default", ShownValue(shown, fallback));
}

}  // namespace korvel
