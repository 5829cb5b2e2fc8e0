#include "host/payment_card.h"

#include <fmt/core.h>

#include "host/card_parts.h"
#include "platform/base/escape.h"
#include "platform/base/file_versions.h"
#include "platform/base/settings.h"
#include "platform/base/web_address.h"

namespace korvel {
namespace {

constexpr std::string_view kDesktopHint = "[[cols:xs-12 sm-9 md-4 lg-4 xl-4|width:400 fix |center:parent x]]";
constexpr std::string_view kMobileHint = "[[cols:xs-12 sm-12 md-4 lg-4 xl-4|width:400 fix |center:parent x]]";

constexpr CardRow kCustomer = {.caption_name = "UniLabel2",
                               .caption = "نام مشتری :",
                               .value_name = "UniLabel3",
                               .placeholder = "نام مشتري سامانه"};
constexpr CardRow kInvoices = {.caption_name = "UniLabel4",
                               .caption = "شناسه پرداخت :",
                               .value_name = "UniLabel5",
                               .placeholder = "شماره فاکتور پرداخت سامانه"};
constexpr CardRow kAmount = {.caption_name = "UniLabel6",
                             .caption = "مبلغ پرداخت :",
                             .value_name = "UniLabel7",
                             .placeholder = "مبلغ پرداختي سامانه",
                             .cls = "qov-amount"};

// The seal's service checks the referrer; the origin alone keeps the token from it.
constexpr char kSeal[] =
    R"(<a referrerpolicy="origin" target="_blank" href="{0}?id={1}&amp;Code={2}">)"
    R"(<img referrerpolicy="origin" src="{4}" alt="" style="cursor:pointer" id="{3}"></a>)";

// Returns the seal's label.
TUniLabel& AddBadges(TUniControl& parent) {
  auto& badges = parent.Add<TUniContainerPanel>(
      {.name = "zkBlock450", .bounds = {0, 465, 449, 75}, .hint = kFullWidth, .cls = "qov-badges"});
  auto& seal = badges.Add<TUniLabel>({.name = "EnamadLbl",
                                      .bounds = {0, 0, 59, 75},
                                      .hint = "[[center:parent x:154]]",
                                      .caption = "Enamad",
                                      .cls = "zk-label-clear",
                                      .visible = false});
  seal.set_text_conversion(txtHTML);
  AddPicture(badges, {.name = "UniImage1", .bounds = {0, 0, 114, 75}, .hint = "[[center:parent x:-114]]"},
             "badge.svg");
  return seal;
}

}  // namespace

PaymentCard::Face::Face(TUniControl& body, std::string_view suffix, const TNotifyEvent& on_pay)
    : card(*body.parent()),
      UniLabel3(AddRow(body, kCustomer, suffix)),
      UniLabel5(AddRow(body, kInvoices, suffix)),
      UniLabel7(AddRow(body, kAmount, suffix)),
      UniButton3(body.Add<TUniButton>({.name = std::string("UniButton3").append(suffix),
                                       .bounds = {125, 190, 150, 27},
                                       .caption = "ورود به درگاه پرداخت ",
                                       .font = {"B Nazanin", 20, kCardInk},
                                       .cls = "qov-btn"})),
      TimerLabel(body.Add<TUniLabel>({.name = std::string("TimerLabel").append(suffix),
                                      .bounds = {0, 240, 449, 20},
                                      .anchors = akLeft | akTop | akRight,
                                      .caption = "30 ثانیه ی دیگر",
                                      .font = {"B Nazanin", 14},
                                      .alignment = taCenter,
                                      .cls = "qov-countdown zk-label-clear"})) {
  card.AddCls("qov-blank");
  UniButton3.set_locks_while_busy(true);
  UniButton3.set_screen_mask("");
  UniButton3.set_on_click(on_pay);
  TimerLabel.set_auto_size(false);
}

void PaymentCard::Face::ShowOrder(const Order& order, std::string_view invoice_numbers) {
  card.RemoveCls("qov-blank");
  ShowText(UniLabel3, order.CUSTID);
  ShowText(UniLabel5, invoice_numbers);
  ShowText(UniLabel7, AmountText(order));
}

PaymentCard::PaymentCard(TUniControl& parent, const TNotifyEvent& on_pay)
    : desktop_(AddCard(parent, kDesktopHint), "", on_pay),
      EnamadLbl(AddBadges(parent)),
      twin_(AddMobileTwin(parent), "m", on_pay) {
  parent.AddCls("qov-page");
}

void PaymentCard::FitDevice(bool mobile) { desktop_.card.set_hint(mobile ? kMobileHint : kDesktopHint); }

void PaymentCard::ShowSeal() {
  const std::string id = Setting("seal_id");
  if (id.empty()) return;
  const std::string code = Setting("seal_code");
  const std::string address = AddressForPage(Setting("seal_url", "https://trustseal.enamad.ir/"));
  if (code.empty() || address.empty()) return;
  EnamadLbl.set_caption(fmt::format(kSeal, EscapeHtml(address), PercentEncode(id), PercentEncode(code),
                                    EscapeHtml(code),
                                    EscapeHtml(VersionedAddress("./files/images/QOV_Images/enamadNew.png"))));
  EnamadLbl.set_visible(true);
}

void PaymentCard::ShowOrder(const TokenContent& content) {
  const Order& order = content.order;
  if (content.form == TokenForm::kDirect)
    return desktop_.ShowOrder(order, JoinText(order.PAYMENTIDArray, ","));
  for (Face* face : {&desktop_, &twin_}) face->ShowOrder(order, InvoiceNumbersText(order));
}

void PaymentCard::ShowSecondsLeft(int seconds) {
  const std::string text = std::to_string(seconds) + " ثانیه ی دیگر";
  for (Face* face : {&desktop_, &twin_}) face->TimerLabel.set_caption(text);
}

void PaymentCard::SetCounting(bool counting) {
  counting ? desktop_.card.AddCls("qov-counting") : desktop_.card.RemoveCls("qov-counting");
}

}  // namespace korvel
