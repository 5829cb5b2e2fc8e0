// Every statement that the payment sends to the merchant's database.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// One of the invoice rows that an order names.
struct Invoice {
  // As decimal text, the way the order names it.
  std::string IIDPay;
  int64_t ICustID;
  // In rials.
  int64_t NPayment;
  bool BPayed;
};

// Those of the order's rows that exist, each once, in the order that it names them.
std::vector<Invoice> LoadInvoices(DbConnection& database, const Order& order);

// What the unpaid ones owe together. Throws EIntOverflow.
int64_t Owed(std::span<const Invoice> invoices);

// Empty when there is no such customer.
std::string LoadCustomerName(DbConnection& database, int64_t ICustID);

// Throws EDatabaseError when there is none.
Terminal LoadTerminal(DbConnection& database);

// The merchant's text for one of the gateway's codes.
std::optional<std::string> LoadErrorText(DbConnection& database, std::string_view code);

// Rows that are already paid keep their reference and date. Returns the number of rows that it marked.
int64_t MarkPaid(DbConnection& database, const Order& order, std::string_view reference,
                 std::string_view date);

}  // namespace korvel
