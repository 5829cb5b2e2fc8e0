#include "host/payment/sale.h"

#include <fmt/core.h>

#include <algorithm>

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
constexpr std::string_view kAlreadyReversed = "48";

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

// One return from the bank, with the answers so far. The rows are marked between the verify and the settle:
// a verified sale is the payer's money held for the merchant, which the bank still gives back on request,
// and only a sale that has marked its rows is settled. Whatever else happened while the payer was at the
// bank, another sale of the same rows among it, the sale is given back.
class Completion {
 public:
  Completion(const Order& order, IPaymentGateway& gateway) : order_(order), gateway_(gateway) {}

  std::optional<Receipt> Run(DbConnection& database) {
    terminal_ = LoadTerminal(database);
    if (!Verify()) {
      Report("refused");
      return std::nullopt;
    }
    // From here the bank holds the money, and settles it by itself within three hours unless it is given
    // back.
    Report("verified");
    Receipt receipt = {order_, reference_, {}};
    receipt.dates.SetPaymentDate(Now());
    if (const std::string why = Claim(database, receipt.dates.PaymentDate); !why.empty()) {
      return GiveBack(database, why);
    }
    Report("marked", fmt::format(" marked={}", marked_));
    settle_ = Call(gateway_.bpSettleRequest);
    if (!Succeeded(settle_, kAlreadySettled)) return GiveBack(database, "the bank did not settle it");
    Report("recorded", fmt::format(" marked={}", marked_));
    return receipt;
  }

  void Report(std::string_view outcome, std::string_view details = "") const {
    Log(fmt::format("Payment {}: {} reference={} verify={} settle={}{}", outcome, Describe(order_),
                    reference_, verify_, settle_, details));
    FlushLog();
  }

 private:
  bool Verify() {
    const int64_t number = OrderNumber();
    // Where there is no sale the answer is an error code, which the verify then refuses as a reference.
    reference_ = Trim(gateway_.bpSaleReferenceIdRequest(terminal_.id, terminal_.USERNAME,
                                                        terminal_.USERPASSWORD, number, number));
    verify_ = Call(gateway_.bpVerifyRequest);
    return Succeeded(verify_, kAlreadyVerified);
  }

  // Marks the rows, each at what it owes now, when together they owe what the bank holds. Returns why not.
  std::string Claim(DbConnection& database, std::string_view date) {
    const std::vector<Invoice> invoices = LoadInvoices(database, order_);
    const std::vector<Invoice> open = OpenInvoices(invoices);
    // An earlier return of this sale that stopped before the settle.
    if (!invoices.empty() && open.empty() &&
        std::ranges::all_of(invoices, [&](const Invoice& row) { return row.ARefrence == reference_; })) {
      marked_ = std::ssize(invoices);
      return "";
    }
    if (const auto paid = std::ranges::find_if(invoices, [](const Invoice& row) { return row.BPayed; });
        paid != invoices.end()) {
      return fmt::format("invoice {} is paid already", paid->IIDPay);
    }
    if (const std::string why = CheckHeld(invoices); !why.empty()) return why;
    marked_ = MarkPaid(database, invoices, reference_, date);
    if (marked_ < std::ssize(open)) return "a row was paid or changed while it was marked";
    return "";
  }

  // What the bank holds must be what the rows owe, and what the link asked for the invoices that the table
  // does not hold.
  std::string CheckHeld(std::span<const Invoice> invoices) const {
    try {
      if (const int64_t owed = AddRials(Owed(invoices), order_.unlisted_amount); owed != order_.AMOUNT) {
        return fmt::format("the bank holds {} for invoices that owe {}", order_.AMOUNT, owed);
      }
    } catch (const EIntOverflow&) {
      return "what the invoices owe is too large";
    } catch (const EConvertError& error) {
      return error.what();
    }
    return "";
  }

  // Nothing is kept of a sale that is given back, so its rows are opened first: should the reversal fail,
  // the sale is still the payer's to finish, or the merchant's to reverse.
  std::optional<Receipt> GiveBack(DbConnection& database, std::string_view why) {
    Report("reversing", fmt::format(" why={}", why));
    UnmarkPaid(database, order_, reference_);
    const std::string reversal = Call(gateway_.bpReversalRequest);
    if (!Succeeded(reversal, kAlreadyReversed)) {
      throw ESoapError(fmt::format("The bank did not reverse the sale, and answered {}", reversal));
    }
    Report("reversed", fmt::format(" reversal={} why={}", reversal, why));
    return std::nullopt;
  }

  // One of the calls on the sale, which all take the same six values.
  template <typename Operation>
  std::string Call(const Operation& operation) const {
    const int64_t number = OrderNumber();
    return std::string(Trim(operation(terminal_.id, terminal_.USERNAME, terminal_.USERPASSWORD, number,
                                      number, StrToInt64(reference_))));
  }

  int64_t OrderNumber() const { return StrToInt64(Trim(order_.PAYMENTID())); }

  static bool Succeeded(std::string_view answer, std::string_view done_before) {
    // Nonsense is no refusal: the bank may have done the work, so the outcome stays open.
    if (!TryStrToInt(answer)) throw ESoapError("The gateway's answer is not a result code");
    return answer == kSuccess || answer == done_before;
  }

  const Order& order_;
  IPaymentGateway& gateway_;
  Terminal terminal_ = {};
  std::string reference_;
  std::string verify_;
  std::string settle_;
  int64_t marked_ = 0;
};

}  // namespace

PayAnswer RequestPayment(const Order& order, IPaymentGateway& gateway, DbConnection& database) {
  const int64_t number = std::get<int64_t>(RowKeys(order).front());
  if (!FitsInCookies(order)) throw Exception("The order is too long for the browser's cookies");

  std::string answer;
  try {
    const Terminal terminal = LoadTerminal(database);
    const TDateTime now = Now();
    const std::string note = DateToStr(now) + "تاریخ " + order.PAYMENTID() + " پرداخت";
    answer = gateway.bpPayRequest(terminal.id, terminal.USERNAME, terminal.USERPASSWORD, number, order.AMOUNT,
                                  FormatDateTime("yyyymmdd", now), FormatDateTime("hhmmss", now), note,
                                  terminal.CALLBACKURL, /*payerId=*/"0", /*mobileNo=*/"", /*encPan=*/"",
                                  /*panHiddenMode=*/"", /*cartItem=*/"", /*enc=*/"");
  } catch (const std::exception& error) {
    // The payer's box says only what failed; this says how.
    Log(fmt::format("Payment not requested: {} error={}", Describe(order), error.what()));
    throw;
  }
  Log(fmt::format("Payment requested: {} answer={}", Describe(order), answer));
  FlushLog();
  return ParsePayAnswer(answer);
}

std::optional<Receipt> CompleteSale(const Order& order, IPaymentGateway& gateway, DbConnection& database) {
  Completion completion(order, gateway);
  try {
    return completion.Run(database);
  } catch (const std::exception& error) {
    completion.Report("unfinished", fmt::format(" error={}", error.what()));
    throw;
  }
}

}  // namespace korvel
