#include "host/start_up_trials.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "host/gateway/payment_gateway.h"
#include "host/payment/merchant_database.h"
#include "host/start_up_checks.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/db/connection.h"
#include "platform/db/connection_string.h"
#include "platform/db/pool.h"
#include "platform/server/program.h"

namespace korvel {
namespace {

// Those that make the connection string, as the start-up lines show them.
std::string DatabaseSettings() {
  if (!StartUpSetting("db_connection").empty()) return SettingAsShown("db_connection");
  std::vector<std::string> shown = {SettingAsShown("db_driver", "FreeTDS")};
  if (!StartUpSetting("db_server").empty()) shown.push_back(SettingAsShown("db_server"));
  shown.push_back(SettingAsShown("db_name", "Roze"));
  return fmt::format("{}", fmt::join(shown, ", "));
}

void TryDatabase() {
  try {
    ConfiguredConnectionString();
  } catch (const std::exception&) {
    return;  // The start-up checks have named the settings.
  }
  try {
    DbConnection database(ConnectionPool::Configured());
    CheckTables(database);
    InformOperator("The database answers, with its four tables: " + DatabaseSettings() + ".");
  } catch (const std::exception& error) {
    ReportToOperator(
        fmt::format("The database cannot be used: {}. With {}. No card can load its invoices until it can; "
                    "each tries again.",
                    error.what(), DatabaseSettings()));
  }
}

// Only a gateway that is configured: an instance that has none, as on a test machine, asks nothing of the
// bank's own until a payer pays.
void TryGateway() {
  if (StartUpSetting("gateway_url").empty()) {
    return InformOperator(fmt::format(
        "gateway_url is not set, so payments go to the bank's own gateway, {}; it is not tried before then.",
        kLiveGatewayAddress));
  }
  const std::string setting = SettingAsShown("gateway_url");
  try {
    ReadGatewayEndpoint();
    InformOperator(fmt::format("The gateway answers with its service description: {}.", setting));
  } catch (const ESettingError&) {
    // The start-up checks have named it.
  } catch (const std::exception& error) {
    ReportToOperator(fmt::format(
        "The gateway cannot be used: {}. With {}. Payments fail until it answers; each asks again.",
        error.what(), setting));
  }
}

}  // namespace

void TryDatabaseAndGateway() {
  TryDatabase();
  TryGateway();
}

}  // namespace korvel
