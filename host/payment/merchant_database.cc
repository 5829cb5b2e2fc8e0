#include "host/payment/merchant_database.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "platform/base/number.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr std::string_view kUnpaid = "(BPayed is Null or BPayed = '0')";

// "(NPayment = ? and IIDPay in (?, ?)) or …" for the rows, grouped by what they owe. The check of an amount
// and the mark ask the database the same question, so that both see the value that the database compares:
// a float that reads as 13625000 may hold 13625000.000000002, and a text column may hold "7000.0".
struct OwingRows {
  std::string condition;
  SqlParameters parameters;
};

OwingRows Owing(const std::vector<const Invoice*>& invoices) {
  std::map<int64_t, SqlParameters> by_amount;
  for (const Invoice* invoice : invoices)
    by_amount[*invoice->NPayment].emplace_back(StrToInt64(invoice->IIDPay));
  OwingRows owing;
  std::vector<std::string> groups;
  for (const auto& [amount, rows] : by_amount) {
    owing.parameters.emplace_back(amount);
    owing.parameters.insert(owing.parameters.end(), rows.begin(), rows.end());
    groups.push_back(fmt::format("NPayment = ? and IIDPay in ({})", SqlPlaceholders(rows.size())));
  }
  owing.condition = fmt::format("{} and ({})", kUnpaid, JoinText(groups, " or "));
  return owing;
}

// A CHAR column pads its text with blanks, which SQL leaves out when it compares.
std::string WithoutPadding(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Forgets the amount of an open row that the database does not hold as that number.
void KeepAmountsThatMatch(DbConnection& database, std::map<int64_t, Invoice>& found) {
  std::vector<const Invoice*> read;
  for (const auto& [number, invoice] : found) {
    if (invoice.NPayment) read.push_back(&invoice);
  }
  if (read.empty()) return;
  const OwingRows owing = Owing(read);
  // Usually all of them, which one number says.
  const Rows count = database.Query("Select Count(*) As Matched From PaymentResult Where " + owing.condition,
                                    owing.parameters);
  if (count.front().AsInt64("Matched") == std::ssize(read)) return;
  std::set<int64_t> matched;
  for (const Row& row :
       database.Query("Select IIDPay From PaymentResult Where " + owing.condition, owing.parameters)) {
    matched.insert(row.AsInt64("IIDPay"));
  }
  for (auto& [number, invoice] : found) {
    if (!matched.contains(number)) invoice.NPayment.reset();
  }
}

}  // namespace

// Keys are bound as numbers: the databases disagree on what a text that is no number matches.
SqlParameters RowKeys(const Order& order) {
  SqlParameters keys;
  for (const std::string& number : order.PAYMENTIDArray) {
    // A list may end with its delimiter, but needs its first number.
    if (keys.empty() || !Trim(number).empty()) keys.emplace_back(StrToInt64(Trim(number)));
  }
  return keys;
}

std::vector<Invoice> LoadInvoices(DbConnection& database, const Order& order) {
  const SqlParameters keys = RowKeys(order);
  const auto select = [&](std::string_view columns, std::string_view condition) {
    return database.Query(fmt::format("Select {} From PaymentResult Where IIDPay in ({}) and {}", columns,
                                      SqlPlaceholders(keys.size()), condition),
                          keys);
  };
  std::map<int64_t, Invoice> found;
  for (const Row& row : select("IIDPay, ICustID, NPayment", kUnpaid)) {
    const int64_t number = row.AsInt64("IIDPay");
    found.emplace(number, Invoice{std::to_string(number), row.AsInt64("ICustID"),
                                  row.AsWholeNumber("NPayment"), false});
  }
  KeepAmountsThatMatch(database, found);
  // Paid rows are rare, and asking for them apart keeps the usual statement plain.
  if (found.size() < std::set(keys.begin(), keys.end()).size()) {
    for (const Row& row : select("IIDPay, ARefrence", fmt::format("not {}", kUnpaid))) {
      const int64_t number = row.AsInt64("IIDPay");
      found.emplace(number,
                    Invoice{std::to_string(number), 0, 0, true, WithoutPadding(row.AsString("ARefrence"))});
    }
  }
  std::vector<Invoice> invoices;
  for (const SqlParameter& key : keys) {
    if (const auto invoice = found.extract(std::get<int64_t>(key))) invoices.push_back(invoice.mapped());
  }
  return invoices;
}

std::vector<Invoice> OpenInvoices(std::span<const Invoice> invoices) {
  std::vector<Invoice> open;
  std::ranges::copy_if(invoices, std::back_inserter(open),
                       [](const Invoice& invoice) { return !invoice.BPayed; });
  return open;
}

int64_t Owed(std::span<const Invoice> invoices) {
  int64_t owed = 0;
  for (const Invoice& invoice : OpenInvoices(invoices)) {
    if (!invoice.NPayment) {
      throw EConvertError(fmt::format("invoice {} holds no amount that can be charged", invoice.IIDPay));
    }
    owed = AddRials(owed, *invoice.NPayment);
  }
  return owed;
}

std::string LoadCustomerName(DbConnection& database, int64_t ICustID) {
  // As text, which matches MainID whether the merchant keeps it as a number or as text.
  const Rows QTemp =
      database.Query("Select ATitle From RozeCustList Where MainID = ?", {std::to_string(ICustID)});
  return QTemp.empty() ? "" : QTemp.front().AsString("ATitle");
}

Terminal LoadTerminal(DbConnection& database) {
  const Rows QTemp = database.Query(
      "Select CChar1, CChar2, CChar3, CChar4 From ZCodes Where CGroup = '00' and CCode = '03'");
  if (QTemp.empty()) throw EDatabaseError("ZCodes has no row for the gateway (CGroup 00, CCode 03)");
  const Row& row = QTemp.front();
  // The message leaves the value out: it may be the password, in the wrong column.
  const std::optional<int64_t> id = TryStrToInt64(Trim(row.AsString("CChar1")));
  if (!id) throw EConvertError("The terminal number in ZCodes is not a valid integer value");
  return {*id, row.AsString("CChar2"), row.AsString("CChar3"), row.AsString("CChar4")};
}

void CheckTables(DbConnection& database) {
  constexpr struct {
    std::string_view table, columns;
  } kColumnsUsed[] = {
      {"ZCodes", "CGroup, CCode, CChar1, CChar2, CChar3, CChar4"},
      {"PaymentResult", "IIDPay, ICustID, NPayment, BPayed, ARefrence, APayDate"},
      {"RozeCustList", "MainID, ATitle"},
      {"RozeErrorBank", "Bank, ErrorCode, ErrorDesc"},
  };
  for (const auto& [table, columns] : kColumnsUsed) {
    database.Query(fmt::format("Select {} From {} Where 1 = 0", columns, table));
  }
  LoadTerminal(database);
}

std::optional<std::string> LoadErrorText(DbConnection& database, std::string_view code) {
  const Rows QErrorBank = database.Query(
      "Select ErrorDesc From RozeErrorBank Where Bank = '3' and ErrorCode = ?", {std::string(code)});
  if (QErrorBank.empty()) return std::nullopt;
  return QErrorBank.front().AsString("ErrorDesc");
}

int64_t MarkPaid(DbConnection& database, std::span<const Invoice> invoices, std::string_view reference,
                 std::string_view date) {
  std::vector<const Invoice*> open;
  for (const Invoice& invoice : invoices) {
    if (!invoice.BPayed) open.push_back(&invoice);
  }
  // A row without an amount was never checked.
  if (open.empty() || std::ranges::any_of(open, [](const Invoice* invoice) { return !invoice->NPayment; })) {
    return 0;
  }
  OwingRows owing = Owing(open);
  SqlParameters parameters = {std::string(reference), std::string(date)};
  parameters.insert(parameters.end(), owing.parameters.begin(), owing.parameters.end());
  const int64_t count = std::ssize(open);
  const int64_t marked = database.ExecuteAllOrNone(
      "Update PaymentResult Set BPayed = '1', ARefrence = ?, APayDate = ? Where " + owing.condition,
      parameters, count);
  return marked == count ? marked : 0;
}

int64_t UnmarkPaid(DbConnection& database, const Order& order, std::string_view reference) {
  SqlParameters parameters = RowKeys(order);
  const std::string rows = SqlPlaceholders(parameters.size());
  parameters.emplace_back(std::string(reference));
  return database.Execute(
      fmt::format("Update PaymentResult Set BPayed = '0', ARefrence = Null, APayDate = Null Where IIDPay in "
                  "({}) and not {} and ARefrence = ?",
                  rows, kUnpaid),
      parameters);
}

bool IsRecordedUnder(DbConnection& database, std::string_view reference) {
  return !database
              .Query(fmt::format("Select IIDPay From PaymentResult Where ARefrence = ? and not {}", kUnpaid),
                     {std::string(reference)})
              .empty();
}

}  // namespace korvel
