#include "host/start_up_checks.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "host/gateway/payment_gateway.h"
#include "host/payment/keys.h"
#include "platform/base/date_time.h"
#include "platform/base/ini.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/db/connection_string.h"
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

enum Flags : unsigned {
  kRequired = 1,
  kSecret = 2,  // shown by its length alone
};

struct SettingCheck {
  std::string_view key;
  // Why a value cannot work, or empty when it can. Never called for a missing value.
  std::string (*problem)(std::string_view value);
  // What follows from a value that cannot work.
  std::string_view then;
  unsigned flags = 0;
  Source source = kDeployment;
};

constexpr std::string_view kNoPayments = "Payments refuse to start until it is mended.";
constexpr std::string_view kNoDatabase = "The database cannot be reached, and no card can load its invoices.";
constexpr std::string_view kUtc = "Times are in UTC: in the log, in the database and to the bank.";

// One line for each setting. A limit is read with PositiveStartUpSetting(), which keeps the default for a
// value that cannot work.
constexpr SettingCheck kSettingChecks[] = {
    {"cookie_secret", CookieSecretProblem, kNoPayments, kRequired | kSecret},
    {"token_seed", TokenKeyPartProblem, kNoPayments, kRequired | kSecret},
    {"token_multiplier", TokenKeyPartProblem, kNoPayments, kRequired | kSecret},
    {"token_addend", TokenKeyPartProblem, kNoPayments, kRequired | kSecret},
    {"gateway_url", GatewayAddressProblem, kNoPayments},
    {"db_connection", ConnectionStringProblem, kNoDatabase, kSecret},
    {"db_server", DatabaseServerProblem, kNoDatabase},
    {"admin_password_md5", AdminDigestProblem, "Nobody can log in to the control panel.", kSecret},
    {"listen", ListenAddressProblem, "The server listens on 127.0.0.1."},
    {"max_sessions", PositiveNumberProblem, "The default, 20000, is used."},
    {"max_new_sessions_per_address", PositiveNumberProblem, "The default, 1000, is used."},
    {"max_connections_per_address", PositiveNumberProblem, "The default, 1000, is used."},
    {"proxy_addresses", ProxyAddresses::Problem, "The proxies are 127.0.0.1 and ::1."},
    {"response_timeout_s", PositiveNumberProblem, "The default, 120 seconds, is used."},
    {"gateway_timeout_ms", PositiveNumberProblem, "The default, 10000, is used."},
    {"app_port", PortProblem, "Port 8075 is used.", 0, kApp},
    {"TZ", TimeZoneProblem, kUtc, 0, kEnvironment},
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

std::string Shown(const SettingCheck& check, std::string_view value) {
  const size_t length = CharCount(value);
  return (check.flags & kSecret)
             ? fmt::format("{} ({} character{})", check.key, length, length == 1 ? "" : "s")
             : fmt::format("{}={}", check.key, value);
}

void NameDatabaseProblem() {
  try {
    ConfiguredConnectionString();
  } catch (const std::exception& error) {
    ReportToOperator(error.what());
  }
}

}  // namespace

void CheckSettings() {
  std::vector<std::string_view> missing;
  for (const SettingCheck& check : kSettingChecks) {
    const std::string value = ValueOf(check);
    if (value.empty()) {
      if (check.flags & kRequired) missing.push_back(check.key);
    } else if (const std::string why = check.problem(value); !why.empty()) {
      ReportToOperator(
          fmt::format("{} in {} cannot work: {}. {}", Shown(check, value), SourceOf(check), why, check.then));
    }
  }
  if (!missing.empty()) {
    ReportToOperator(fmt::format("Required settings are missing from section [Deployment] of {}: {}",
                                 ConfigFilePath(), fmt::join(missing, ", ")));
  }
  NameDatabaseProblem();
}

}  // namespace korvel
