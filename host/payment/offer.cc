#include "host/payment/offer.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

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

bool HasAmountForEachRow(const TokenContent& content) {
  return content.AMOUNTArray.size() == content.order.PAYMENTIDArray.size();
}

// An invoice named twice counts once, and where the amounts are listed for each invoice, with one amount.
void DropRepeatedRows(TokenContent& content) {
  const bool for_each_row = HasAmountForEachRow(content);
  std::vector<std::string>& rows = content.order.PAYMENTIDArray;
  std::map<std::string_view, int64_t> seen;
  std::vector<std::string> once;
  std::vector<int64_t> amounts;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int64_t amount = for_each_row ? content.AMOUNTArray[i] : 0;
    if (const auto [first, is_new] = seen.emplace(rows[i], amount); !is_new) {
      if (first->second != amount) throw EBadLink("it names an invoice twice, with two amounts");
      continue;
    }
    once.push_back(rows[i]);
    amounts.push_back(amount);
  }
  if (once.size() == rows.size()) return;
  rows = std::move(once);
  if (for_each_row) {
    content.AMOUNTArray = std::move(amounts);
    content.order.AMOUNT = SumRials(content.AMOUNTArray);
  } else {
    // Amounts that were not one for each invoice are their total, however many invoices are left.
    content.AMOUNTArray = {content.order.AMOUNT};
  }
}

// Drops the link's paid rows, with their amounts where there is one for each row, and returns what it asks
// for its rows that exist and are open: a single amount for rows that all exist is asked for the open ones.
int64_t DropPaidRows(TokenContent& content, const std::map<std::string_view, const Invoice*>& found) {
  const bool for_each_row = HasAmountForEachRow(content);
  std::vector<std::string>& rows = content.order.PAYMENTIDArray;
  int64_t asked = for_each_row ? 0 : content.order.AMOUNT;
  std::vector<std::string> open;
  std::vector<int64_t> amounts;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto invoice = found.find(rows[i]);
    const bool exists = invoice != found.end();
    if (exists && IsPaid(*invoice->second)) continue;
    open.push_back(rows[i]);
    if (!for_each_row) continue;
    if (exists) asked = AddRials(asked, content.AMOUNTArray[i]);
    amounts.push_back(content.AMOUNTArray[i]);
  }
  rows = std::move(open);
  if (for_each_row) {
    content.AMOUNTArray = std::move(amounts);
    content.order.AMOUNT = SumRials(content.AMOUNTArray);
  }
  return asked;
}

// The link is paid in full or not at all: what it asks for the rows that exist must be what the open ones
// owe. Rows that do not exist are the issuer's business, and are paid for as the link says.
void KeepOpenAmounts(TokenContent& content, std::span<const Invoice> invoices) {
  if (invoices.empty()) {
    content.order.unlisted_amount = content.order.AMOUNT;
    return;
  }
  std::map<std::string_view, const Invoice*> found;
  for (const Invoice& invoice : invoices) found.emplace(invoice.IIDPay, &invoice);
  if (!HasAmountForEachRow(content) && found.size() != content.order.PAYMENTIDArray.size()) {
    throw EBadLink("its amount cannot be split between the invoices that exist and those that do not");
  }
  const int64_t asked = DropPaidRows(content, found), owed = Owed(invoices);
  if (asked != owed) throw EBadLink(fmt::format("it asks {} for invoices that owe {}", asked, owed));
  content.order.unlisted_amount = content.order.AMOUNT - asked;
}

}  // namespace

TokenContent OpenPart(DbConnection& database, TokenContent content) {
  if (!FitsInCookies(content.order)) throw EBadLink("it names more than the payment's cookies can carry");
  try {
    if (content.form == TokenForm::kDirect) DropRepeatedRows(content);
    const std::vector<Invoice> invoices = LoadInvoices(database, content.order);
    if (!invoices.empty() && std::ranges::all_of(invoices, IsPaid) &&
        (content.form == TokenForm::kRows || invoices.size() == content.order.PAYMENTIDArray.size())) {
      throw EPaidAlready("its invoices are already paid");
    }
    content.form == TokenForm::kRows ? KeepOpenRows(database, content.order, invoices)
                                     : KeepOpenAmounts(content, invoices);
  } catch (const EIntOverflow&) {
    throw EBadLink("its total is too large");
  } catch (const EBadLink&) {
    throw;
  } catch (const EConvertError& error) {
    // An invoice without an amount that can be charged.
    throw EBadLink(error.what());
  }
  if (content.order.AMOUNT <= 0) throw EBadLink("its total is not positive");
  return content;
}

}  // namespace korvel
