#include "host/payment/sale.h"

#include <fmt/core.h>

#include <limits>

#include "host/gateway/payment_gateway.h"
#include "host/payment/merchant_database.h"
#include "host/payment/payment_cookies.h"
#include "platform/base/log.h"
#include "platform/base/number.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr std::string_view kSuccess = "0";
constexpr std::string_view kAlreadyVerified = "43";
constexpr std::string_view kAlreadySettled = "45";

// The fields that every log line of an order has.
std::string Describe(const Order& order) {
  return fmt::format("order={} rows={} amount={}", order.PAYMENTID(), JoinText(order.PAYMENTIDArray, ","),
                     order.AMOUNT);
}

PayAnswer ParsePayAnswer(std::string_view answer) {
  std::vector<std::string> parts = SplitText(Trim(answer), ',');
  std::erase(parts, "");
  if (parts.empty()) throw ESoapError("The gateway's answer is empty");
  if (parts[0] != kSuccess) return {parts[0], ""};
  if (parts.size() < 2) throw ESoapError("The gateway's answer has no payment reference");
  return {parts[0], parts[1]};
}

// One return from the bank, with the answers so far.
class Completion {
 public:
  explicit Completion(const Order& order) : order_(order) {}

  bool Settle(IPaymentGateway& gateway, const Terminal& terminal) {
    const auto& [id, user, password, callback] = terminal;
    const int64_t number = StrToInt64(Trim(order_.PAYMENTID()));
    // Where there is no sale the answer is an error code, which the verify then refuses as a reference.
    reference_ = Trim(gateway.bpSaleReferenceIdRequest(id, user, password, number, number));
    const int64_t sale = StrToInt64(reference_);

    verify_ = Trim(gateway.bpVerifyRequest(id, user, password, number, number, sale));
    if (!Succeeded(verify_, kAlreadyVerified)) return false;
    settle_ = Trim(gateway.bpSettleRequest(id, user, password, number, number, sale));
    return Succeeded(settle_, kAlreadySettled);
  }

  Receipt Record(DbConnection& database) const {
    // Should the update never happen, this line is the merchant's only trace of the money.
    Report("settled");
    Receipt receipt = {order_, reference_, {}};
    receipt.dates.SetPaymentDate(Now());
    // Anyone who holds one link can write another, with any amount. What the bank settled must cover the
    // rows, or none of them is marked.
    const std::vector<Invoice> invoices = LoadInvoices(database, order_);
    if (const std::optional<int64_t> owed = OwedBy(invoices); !owed) {
      ReportUnderpaid("unknown", "a row holds no amount that can be charged");
    } else if (order_.AMOUNT < *owed) {
      ReportUnderpaid(*owed, "the amount does not cover what the rows owe");
    } else {
      Mark(database, invoices, *owed, receipt.dates.PaymentDate);
    }
    return receipt;
  }

  void Report(std::string_view outcome, std::string_view details = "") const {
    Log(fmt::format("Payment {}: {} reference={} verify={} settle={}{}", outcome, Describe(order_),
                    reference_, verify_, settle_, details));
    FlushLog();
  }

 private:
  // Nothing when it cannot be counted.
  static std::optional<int64_t> OwedBy(std::span<const Invoice> invoices) {
    try {
      return Owed(invoices);
    } catch (const EIntOverflow&) {
      return std::numeric_limits<int64_t>::max();
    } catch (const EConvertError&) {
      return std::nullopt;
    }
  }

  // Each row only while it owes what was checked, and all of them or none.
  void Mark(DbConnection& database, std::span<const Invoice> invoices, int64_t owed,
            std::string_view date) const {
    const int64_t marked = MarkPaid(database, invoices, reference_, date);
    if (marked < std::ssize(OpenInvoices(invoices))) {
      return ReportUnderpaid(owed, "a row was paid or changed while it was marked");
    }
    const bool all = marked >= std::ssize(RowKeys(order_));
    Report("recorded",
           fmt::format(" marked={}{}", marked, all ? "" : " (other rows already paid or missing)"));
  }

  void ReportUnderpaid(const auto& owed, std::string_view why) const {
    Report("underpaid", fmt::format(" owed={} marked=0 ({})", owed, why));
  }

  static bool Succeeded(std::string_view answer, std::string_view done_before) {
    // Nonsense is no refusal: the bank may have done the work, so the outcome stays open.
    if (!TryStrToInt(answer)) throw ESoapError("The gateway's answer is not a result code");
    return answer == kSuccess || answer == done_before;
  }

  const Order& order_;
  std::string reference_;
  std::string verify_;
  std::string settle_;
};

}  // namespace

PayAnswer RequestPayment(const Order& order, IPaymentGateway& gateway, DbConnection& database) {
  const int64_t number = std::get<int64_t>(RowKeys(order).front());
  if (!FitsInCookies(order)) throw Exception("The order is too long for the browser's cookies");

  const Terminal terminal = LoadTerminal(database);
  const TDateTime now = Now();
  const std::string note = DateToStr(now) + "تاریخ " + order.PAYMENTID() + " پرداخت";
  const std::string answer = gateway.bpPayRequest(
      terminal.id, terminal.USERNAME, terminal.USERPASSWORD, number, order.AMOUNT,
      FormatDateTime("yyyymmdd", now), FormatDateTime("hhmmss", now), note, terminal.CALLBACKURL,
      /*payerId=*/"0", /*mobileNo=*/"", /*encPan=*/"", /*panHiddenMode=*/"", /*cartItem=*/"", /*enc=*/"");
  Log(fmt::format("Payment requested: {} answer={}", Describe(order), answer));
  return ParsePayAnswer(answer);
}

std::optional<Receipt> CompleteSale(const Order& order, IPaymentGateway& gateway, DbConnection& database) {
  Completion completion(order);
  try {
    if (completion.Settle(gateway, LoadTerminal(database))) return completion.Record(database);
  } catch (const std::exception& error) {
    completion.Report("unfinished", fmt::format(" error={}", error.what()));
    throw;
  }
  completion.Report("refused");
  return std::nullopt;
}

}  // namespace korvel
