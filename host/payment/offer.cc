#include "host/payment/offer.h"

#include <algorithm>
#include <set>

#include "host/payment/merchant_database.h"
#include "host/payment/payment_cookies.h"

namespace korvel {
namespace {

bool IsPaid(const Invoice& invoice) { return invoice.BPayed; }

// The amount and the customer are those of the open rows; a row that does not exist has neither.
void KeepOpenRows(DbConnection& database, Order& order, std::span<const Invoice> invoices) {
  std::vector<std::string> open;
  for (const Invoice& invoice : invoices) {
    if (!IsPaid(invoice)) open.push_back(invoice.IIDPay);
  }
  if (open.empty()) throw EBadLink("it names no invoice that exists");
  order.AMOUNT = Owed(invoices);
  order.CUSTID = LoadCustomerName(database, std::ranges::find_if_not(invoices, IsPaid)->ICustID);
  order.PAYMENTIDArray = std::move(open);
}

// The link's own amount stays, less that of each paid row when the amounts are listed one for each row.
// Rows that do not exist are the issuer's business, and are paid for as the link says.
void DropPaidRows(TokenContent& content, std::span<const Invoice> invoices) {
  std::set<std::string_view> paid_rows;
  for (const Invoice& invoice : invoices) {
    if (IsPaid(invoice)) paid_rows.insert(invoice.IIDPay);
  }
  if (paid_rows.empty()) return;
  std::vector<std::string>& rows = content.order.PAYMENTIDArray;
  const auto paid = [&](const std::string& number) { return paid_rows.contains(number); };
  if (content.AMOUNTArray.size() != rows.size()) {
    throw EBadLink("some of its invoices are paid, and its amounts do not say what the others owe");
  }
  std::vector<std::string> open;
  std::vector<int64_t> amounts;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (paid(rows[i])) continue;
    open.push_back(rows[i]);
    amounts.push_back(content.AMOUNTArray[i]);
  }
  rows = std::move(open);
  content.AMOUNTArray = std::move(amounts);
  content.order.AMOUNT = SumRials(content.AMOUNTArray);
}

}  // namespace

TokenContent OpenPart(DbConnection& database, TokenContent content) {
  if (!FitsInCookies(content.order)) throw EBadLink("it names more than the payment's cookies can carry");
  const std::vector<Invoice> invoices = LoadInvoices(database, content.order);
  if (!invoices.empty() && std::ranges::all_of(invoices, IsPaid) &&
      (content.form == TokenForm::kRows || invoices.size() == content.order.PAYMENTIDArray.size())) {
    throw EPaidAlready("its invoices are already paid");
  }
  try {
    content.form == TokenForm::kRows ? KeepOpenRows(database, content.order, invoices)
                                     : DropPaidRows(content, invoices);
  } catch (const EIntOverflow&) {
    throw EBadLink("its total is too large");
  }
  if (content.order.AMOUNT <= 0) throw EBadLink("its total is not positive");
  return content;
}

}  // namespace korvel
