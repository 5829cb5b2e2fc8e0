#include "host/accept_form.h"

#include "host/card_parts.h"
#include "host/main_form.h"
#include "host/payment_page.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

constexpr std::string_view kTitle = "تراکنش موفق";

constexpr CardRow kRows[] = {
    {"UniLabel1", "نام مشتری :", "UniLabel3"},
    {"UniLabel13", "شماره قرارداد :", "UniLabel5"},
    {"UniLabel15", "مبلغ پرداخت :", "UniLabel7", "", "qov-amount"},
    {"UniLabel19", "کد مرجع تراکنش :", "UniLabel9"},
    {"UniLabel18", "تاريخ و زمان پرداخت :", "UniLabel11", "", "qov-date"},
};

// clang-format off
constexpr CardRow kTwinRows[] = {
    {"UniLabel2m", "نام مشتری :", "UniLabel3m"},
    {"UniLabel4m", "شناسه پرداخت :", "UniLabel5m"},
    {"UniLabel6m", "مبلغ پرداخت :", "UniLabel7m"},
    {"UniLabel110", "کد مرجع تراکنش :", "UniLabel9m"},
    {"UniLabel16", "تاريخ و زمان پرداخت :", "UniLabel11m"},
};
// clang-format on

}  // namespace

TAccept& Accept() { return UniApplication().FormInstance<TAccept>(); }

TAccept::TAccept() {
  set_name("Accept");
  Define({.caption = kTitle, .alignment = taCenter, .cls = "qov-page qov-receipt"});
  set_rtl(true);
  set_auto_scroll(true);
  Maximize();

  TUniControl& body = AddCard(*this, "[[cols:xs-12 sm-12 md-4 lg-4 xl-4|width:400 fix |center:parent x]]");
  // The form has no title bar to show its caption in.
  body.Add<TUniLabel>({.name = "TitleLabel", .caption = kTitle, .cls = "qov-title zk-label-clear"});
  for (const CardRow& row : kRows) AddRow(body, row);

  TUniControl& twin = AddMobileTwin(*this);
  for (const CardRow& row : kTwinRows) AddRow(twin, row);
}

void TAccept::UniFormCreate() {
  const Receipt& receipt = MainForm().payment_page().receipt().value();
  const auto show = [this](const std::string& label, std::string_view text) {
    for (const std::string& name : {label, label + "m"}) ShowText(*Find<TUniLabel>(name), text);
  };
  show("UniLabel3", receipt.order.CUSTID);
  show("UniLabel5", InvoiceNumbersText(receipt.order));
  show("UniLabel7", AmountText(receipt.order));
  show("UniLabel9", receipt.RRN);
  ShowText(*Find<TUniLabel>("UniLabel11"), receipt.dates.LongDateS);
  ShowText(*Find<TUniLabel>("UniLabel11m"), receipt.dates.PaymentDate);
}

}  // namespace korvel
