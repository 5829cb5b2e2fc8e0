#include "host/payment_page.h"

#include <fmt/core.h>

#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "host/accept_form.h"
#include "host/gateway/payment_gateway.h"
#include "host/payment/merchant_database.h"
#include "host/payment/payment_cookies.h"
#include "platform/base/escape.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

constexpr int kCountdownSeconds = 30;

constexpr char kBadLink[] = "پیوند پرداخت معتبر نیست";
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

// Anyone can send these, so the log takes only so much of them, and nothing that could pass for its own
// words.
void LogRejected(const PaymentCookies& cookies) {
  const auto brief = [](std::string_view value) { return PercentEncode(value.substr(0, 200), ",/"); };
  UniSession().Log(fmt::format("Payment rejected: its cookies fail their checks. order={} rows={} payment={}",
                               brief(Before(cookies.MellatCookie, ",")), brief(cookies.PaymentRowCookie),
                               brief(cookies.PaymentCookie)));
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
  std::optional<TokenContent> content = ParseToken(DecodeToken(Token(), ConfiguredTokenKey()));
  if (!content) return dm_zk()->zk_ShowSweetAlertError(kBadLink);
  if (content->form == TokenForm::kRows) LoadInvoices(FDConnection1, content->order);

  card_.ShowOrder(*content);
  order_ = std::move(content->order);
  SetCounting(true);
}

void PaymentPage::SetCounting(bool counting) {
  UniTimer1.set_enabled(counting);
  card_.SetCounting(counting);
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
  const std::string bank_page = GatewayBaseAddress() + "/pgwchannel/startpay.mellat";
  // Nothing is paid unseen. Loading again shows the order, or else says what is really wrong.
  if (!order_) return LoadOrder();
  const PayAnswer answer = RequestPayment(*order_, gateway(), FDConnection1);
  if (!answer.accepted()) return ShowRefusal(answer.code);

  SetCounting(false);
  WriteCookies(SignOrder(*order_, answer.reference, Now(), secret));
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
  if (cookies.MellatCookie.empty()) return;

  // If anything below throws, the countdown stays off and the cookies stay: a reload finishes the payment.
  const bool was_counting = UniTimer1.enabled();
  SetCounting(false);
  return_unfinished_ = true;

  if (const std::optional<Order> order = ReadSignedOrder(cookies, ConfiguredCookieSecret())) {
    receipt_ = CompleteSale(*order, gateway(), FDConnection1);
    receipt_ ? ShowReceipt() : dm_zk()->zk_ShowSweetAlertError(kRefundNotice);
  } else {
    LogRejected(cookies);
  }

  WriteCookies({});
  return_unfinished_ = false;
  SetCounting(was_counting && !receipt_);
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
