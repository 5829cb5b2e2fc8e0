// Every statement that the payment sends to the merchant's database.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/payment/order.h"
#include "platform/db/connection.h"

namespace korvel {

// The merchant's account at the gateway.
struct Terminal {
  int64_t id;
  std::string USERNAME;
  std::string USERPASSWORD;
  std::string CALLBACKURL;
};

// The keys of the order's invoice rows. Throws EConvertError for an invoice number that is no number.
SqlParameters RowKeys(const Order& order);

// Fills in the total and the customer from those of the order's rows that exist.
void LoadInvoices(DbConnection& database, Order& order);

// Throws EDatabaseError when there is none.
Terminal LoadTerminal(DbConnection& database);

// The merchant's text for one of the gateway's codes.
std::optional<std::string> LoadErrorText(DbConnection& database, std::string_view code);

// Rows that are already paid keep their reference and date. Returns the number of rows that it marked.
int64_t MarkPaid(DbConnection& database, const Order& order, std::string_view reference,
                 std::string_view date);

}  // namespace korvel
