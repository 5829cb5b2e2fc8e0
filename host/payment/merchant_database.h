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
  // In rials; nothing when the row holds no amount that can be charged: NULL, a fraction, too large, or a
  // value that the database does not take to equal the number that it reads as.
  std::optional<int64_t> NPayment;
  bool BPayed;
  // The sale that paid it; only of a paid row.
  std::string ARefrence = {};
};

// Those of the order's rows that exist, each once, in the order that it names them.
std::vector<Invoice> LoadInvoices(DbConnection& database, const Order& order);

std::vector<Invoice> OpenInvoices(std::span<const Invoice> invoices);

// What the unpaid ones owe together. Throws EIntOverflow, and EConvertError, naming the row, for an unpaid
// one without an amount.
int64_t Owed(std::span<const Invoice> invoices);

// Empty when there is no such customer.
std::string LoadCustomerName(DbConnection& database, int64_t ICustID);

// Throws EDatabaseError when there is none.
Terminal LoadTerminal(DbConnection& database);

// Reads no row of the four tables but the terminal's, so that the database names a table or column that is
// missing. Throws EDatabaseError and, for a terminal number that is no number, EConvertError.
void CheckTables(DbConnection& database);

// The merchant's text for one of the gateway's codes.
std::optional<std::string> LoadErrorText(DbConnection& database, std::string_view code);

// Marks the unpaid invoices paid, each only while it is unpaid and owes what it did when it was loaded, and
// all of them or none: returns their number when it marked them.
int64_t MarkPaid(DbConnection& database, std::span<const Invoice> invoices, std::string_view reference,
                 std::string_view date);

// Opens again the order's rows that the sale `reference` marked, once the bank has given it back. Returns
// their number.
int64_t UnmarkPaid(DbConnection& database, const Order& order, std::string_view reference);

// Whether a row is marked paid by the sale `reference`.
bool IsRecordedUnder(DbConnection& database, std::string_view reference);

}  // namespace korvel
