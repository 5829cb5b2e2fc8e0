#include "host/payment_page.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "host/accept_form.h"
#include "host/gateway/payment_gateway.h"
#include "host/payment/merchant_database.h"
#include "host/payment/offer.h"
#include "host/payment/payment_cookies.h"
#include "platform/base/escape.h"
#include "platform/base/number.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

constexpr int kCountdownSeconds = 30;

constexpr char kBadLink[] = "پیوند پرداخت معتبر نیست";
constexpr char kPaidAlready[] =
    "فاکتورهای این پیوند پیش‌تر پرداخت شده‌اند";
constexpr char kTriedAlready[] =
    "این سفارش یک بار به درگاه بانک فرستاده شده است "
    "و دوباره پرداخت نمی‌شود. لطفاً با فروشنده تماس بگیرید";
constexpr char kOrderChanged[] =
    "فاکتورهای این پیوند تغییر کرده‌اند. "
    "لطفاً مبلغ جدید را بررسی کنید";
constexpr char kRefundNotice[] =
    "ثبت تراکنش با خطا مواجه شد. در صورت کسر وجه طی یک ساعت به حساب شما بازگردانده مي شود";

constexpr char kPostToBank[] = R"js({{
  const form = Object.assign(document.createElement("form"), {{action: {}, method: "POST"}});
  form.append(Object.assign(document.createElement("input"), {{type: "hidden", name: "RefId", value: {}}}));
  document.body.append(form);
  form.submit();
}})js";

std::string_view Token() { return UniSession().parameters().Value("Token"); }

PaymentCookies ReadCookies() {
  PaymentCookies cookies;
  for (const auto& [name, value] : kPaymentCookieFields) cookies.*value = UniSession().Cookie(name);
  return cookies;
}

void WriteCookies(const PaymentCookies& cookies) {
  for (const auto& [name, value] : kPaymentCookieFields) UniSession().SetCookie(name, cookies.*value);
}

// Anyone can send what goes through this, so the log takes only so much of it, and nothing that could pass
// for its own words.
std::string Brief(std::string_view value) { return PercentEncode(value.substr(0, 200), ",/"); }

void LogRejected(const PaymentCookies& cookies, std::string_view why) {
  UniSession().Log(fmt::format("Payment rejected: {}. order={} rows={} payment={}", why,
                               Brief(Before(cookies.MellatCookie, ",")), Brief(cookies.PaymentRowCookie),
                               Brief(cookies.PaymentCookie)));
}

// What the bank posts back with the payer.
constexpr std::string_view kBankFields[] = {"RefId", "ResCode", "SaleOrderId", "SaleReferenceId"};

std::string_view BankField(std::string_view name) { return UniSession().parameters().Value(name); }

bool HasBankFields() {
  return std::ranges::any_of(kBankFields, [](std::string_view name) { return !BankField(name).empty(); });
}

// The bank names the sale that it sends the payer back from. Another tab of the same browser may have gone
// to the bank since, and written its own cookies over this one's.
bool BankNamesTheCookiesSale(const PaymentCookies& cookies) {
  if (!HasBankFields()) return true;
  // As numbers, so that "0012" names order 12.
  const std::optional<int64_t> order = DecimalNumber(BankField("SaleOrderId"));
  return order && order == DecimalNumber(Before(cookies.MellatCookie, ",")) &&
         BankField("RefId") == After(cookies.MellatCookie, ",");
}

// A reload of the receipt posts the bank's fields again, after the cookies are cleared.
bool IsRecordedSale(DbConnection& database) {
  const std::string_view reference = BankField("SaleReferenceId");
  return DecimalNumber(reference) && IsRecordedUnder(database, reference);
}

// None of them is a secret, and they are all that tells the merchant of the sale.
void LogReturnWithoutItsCookies(std::string_view cookies_order, std::string_view outcome) {
  UniSession().Log(fmt::format(
      "Payment returned without {}: order={} reference={} RefId={} ResCode={}{} ({})",
      cookies_order.empty() ? "cookies" : "its cookies", Brief(BankField("SaleOrderId")),
      Brief(BankField("SaleReferenceId")), Brief(BankField("RefId")), Brief(BankField("ResCode")),
      cookies_order.empty() ? "" : fmt::format(" cookies_order={}", Brief(cookies_order)), outcome));
}

// Logs a return that brought no cookies of its own sale, and tells whether that sale was recorded before.
bool LogReturnElsewhere(DbConnection& database, std::string_view cookies_order) {
  bool recorded = false;
  try {
    recorded = IsRecordedSale(database);
  } catch (const std::exception&) {
    LogReturnWithoutItsCookies(cookies_order, "the database could not tell whether it was recorded before");
    throw;
  }
  LogReturnWithoutItsCookies(cookies_order,
                             recorded ? "it was recorded before under this reference, and the payer was told "
                                        "that it is paid"
                                      : "nothing was verified, so the bank reverses the sale");
  return recorded;
}

// Why cookies that were signed with this secret cannot finish a sale, or nothing when they can.
std::optional<std::string> WhyNotInTime(const SignedOrder& order) {
  switch (TimeOfReturn(order, UniversalNow())) {
    case ReturnTime::kInTime:
      return std::nullopt;
    case ReturnTime::kTooLate:
      return fmt::format("its cookies were signed more than {} hours ago", kLongestReturn.count());
    case ReturnTime::kAheadOfTheClock:
      return fmt::format("its cookies were signed more than {} minutes ahead of this clock",
                         kClockSlack.count());
  }
  return "";
}

// The numbers of a link that could be read are plain digits; of any other, the text tells.
void LogRefusedLink(const EBadLink& error, std::string_view text,
                    const std::optional<TokenContent>& content) {
  const std::string what =
      content ? fmt::format("order={} rows={} amount={}", content->order.PAYMENTID(),
                            JoinText(content->order.PAYMENTIDArray, ","), content->order.AMOUNT)
              : "link=" + Brief(text);
  UniSession().Log(fmt::format("Payment link refused: {} why={}", what, error.what()));
}

}  // namespace

PaymentPage::PaymentPage(TUniControl& blocks)
    : blocks_(blocks),
      card_(blocks, [this](TComponent&) { UniButton3Click(); }),
      UniTimer1(blocks.owner()->Own<TUniTimer>("UniTimer1")) {
  UniTimer1.OnTimer = [this](TComponent&) { UniTimer1Timer(); };
}

void PaymentPage::Open() {
  card_.FitDevice(State().varB_Mobile_Screen);
  card_.ShowSeal();
  if (!Token().empty()) LoadOrder();
}

void PaymentPage::LoadOrder() {
  const TokenKey key = ConfiguredTokenKey();
  try {
    link_text_ = DecodeToken(Token(), key);
    link_ = ParseToken(link_text_);
  } catch (const EBadLink& error) {
    LogRefusedLink(error, link_text_, link_);
    return dm_zk()->zk_ShowSweetAlertError(kBadLink);
  }
  Offer();
}

bool PaymentPage::Offer() {
  try {
    const TokenContent open = OpenPart(FDConnection1, *link_);
    if (order_ == open.order) return true;
    // Nothing is paid unseen.
    if (order_) dm_zk()->zk_ShowSweetAlertInfo(kOrderChanged);
    card_.ShowOrder(open);
    order_ = open.order;
    Tried(*order_) ? SetCounting(false) : StartCountdown();
  } catch (const EPaidAlready& error) {
    order_.reset();
    SetCounting(false);
    LogRefusedLink(error, link_text_, link_);
    dm_zk()->zk_ShowSweetAlertInfo(kPaidAlready);
  } catch (const EBadLink& error) {
    order_.reset();
    SetCounting(false);
    LogRefusedLink(error, link_text_, link_);
    dm_zk()->zk_ShowSweetAlertError(kBadLink);
  }
  return false;
}

bool PaymentPage::Tried(const Order& order) const {
  return !tried_order_.empty() && order.PAYMENTID() == tried_order_;
}

void PaymentPage::SetCounting(bool counting) {
  UniTimer1.set_enabled(counting);
  card_.SetCounting(counting);
}

void PaymentPage::StartCountdown() {
  cntTimer1Call = 0;
  card_.ShowSecondsLeft(kCountdownSeconds);
  UniTimer1.set_masks_screen(false);
  SetCounting(true);
}

void PaymentPage::UniTimer1Timer() {
  if (cntTimer1Call == kCountdownSeconds) {
    SetCounting(false);
    return UniButton3Click();
  }
  card_.ShowSecondsLeft(kCountdownSeconds - ++cntTimer1Call);
  // The next tick may wait for the bank.
  UniTimer1.set_masks_screen(cntTimer1Call == kCountdownSeconds);
}

void PaymentPage::UniButton3Click() {
  if (!return_unfinished_) return Pay();
  // A new payment would overwrite the cookies of one that may have been charged, so that one goes first.
  try {
    FinishReturn();
  } catch (const EConvertError&) {
    // The bank answers, but names no sale. Waiting will not mend that, and must not bar other invoices.
    if (!order_) throw;
    Pay();
  }
}

void PaymentPage::Pay() {
  // Both are read first, so that a setting that cannot work asks nothing of the bank.
  const std::string secret = ConfiguredCookieSecret();
  const std::string bank_page = BankPageAddress();
  // What came back from the bank without a receipt cannot be paid again from here.
  if (!link_ && return_end_ != ReturnEnd::kNone) return ShowReturnEnd();
  // Nothing is paid unseen. Loading again shows the order, or else says what is really wrong.
  if (!order_) return link_ ? void(Offer()) : LoadOrder();
  // The bank has seen that order number, and refuses it as a repeat.
  if (Tried(*order_)) return dm_zk()->zk_ShowSweetAlertError(kTriedAlready);
  // Another payment may have settled some of its rows since the card showed them.
  if (!Offer()) return;
  const PayAnswer answer = RequestPayment(*order_, gateway(), FDConnection1);
  if (!answer.accepted()) return ShowRefusal(answer.code);

  SetCounting(false);
  WriteCookies(SignOrder(*order_, answer.reference, UniversalNow(), secret));
  return_unfinished_ = false;
  UniSession().AddUrgentJS(
      fmt::format(kPostToBank, ScriptString(bank_page, '"'), ScriptString(answer.reference, '"')));
}

void PaymentPage::ShowRefusal(const std::string& code) {
  if (const std::optional<std::string> text = LoadErrorText(FDConnection1, code)) {
    dm_zk()->zk_ShowSweetAlertError(EscapeHtml(*text));
  } else {
    dm_zk()->zk_ShowError("خطای شماره " + EscapeHtml(code) + " ایجاد شده است ");
  }
}

void PaymentPage::FinishReturn() {
  const PaymentCookies cookies = ReadCookies();
  if (cookies.MellatCookie.empty() && !HasBankFields()) return;
  // Those cookies are left for the return of their own sale.
  if (cookies.MellatCookie.empty() || !BankNamesTheCookiesSale(cookies)) {
    const bool recorded = LogReturnElsewhere(FDConnection1, Before(cookies.MellatCookie, ","));
    return EndReturnWithoutReceipt(recorded ? ReturnEnd::kPaid : ReturnEnd::kRefund);
  }

  // If anything below throws, the countdown stays off and the cookies stay: a reload finishes the payment.
  const bool was_counting = UniTimer1.enabled();
  SetCounting(false);
  return_unfinished_ = true;

  const std::string secret = ConfiguredCookieSecret();
  if (const std::optional<SignedOrder> order = ReadSignedOrder(cookies, secret); !order) {
    LogRejected(cookies, IsSignedWith(cookies, secret) ? "its cookies were written by an earlier version"
                                                       : "its cookies fail their checks");
  } else if (const std::optional<std::string> why = WhyNotInTime(*order)) {
    LogRejected(cookies, *why);
  } else {
    receipt_ = CompleteSale(order->order, gateway(), FDConnection1);
  }
  if (receipt_) ShowReceipt();

  WriteCookies({});
  return_unfinished_ = false;
  if (receipt_) return;
  tried_order_ = Before(cookies.MellatCookie, ",");
  EndReturnWithoutReceipt(ReturnEnd::kRefund);
  SetCounting(was_counting && !(order_ && Tried(*order_)));
}

void PaymentPage::EndReturnWithoutReceipt(ReturnEnd end) {
  return_end_ = end;
  ShowReturnEnd();
}

void PaymentPage::ShowReturnEnd() {
  if (return_end_ == ReturnEnd::kPaid) return dm_zk()->zk_ShowSweetAlertInfo(kPaidAlready);
  dm_zk()->zk_ShowSweetAlertError(kRefundNotice);
}

void PaymentPage::ShowReceipt() {
  Accept().Show();
  // Covering the card is not enough: the keyboard could still reach its button.
  blocks_.set_visible(false);
}

IPaymentGateway& PaymentPage::gateway() {
  if (!gateway_) gateway_ = GetPaymentGateway();
  return *gateway_;
}

}  // namespace korvel
