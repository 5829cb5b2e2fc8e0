#include "host/main_form.h"
#include "host/payment_page.h"

namespace korvel {

TMainForm::TMainForm(ShellOnly)
    : htmlFrame(Add<TUniHTMLFrame>({.name = "htmlFrame", .bounds = {973, 8, 25, 31}, .visible = false})),
      btnFloatingFAB(
          Add<TUniHTMLFrame>({.name = "btnFloatingFAB", .bounds = {942, 8, 25, 31}, .visible = false})),
      sboxGridBlock(Add<TUniScrollBox>({.name = "sboxGridBlock", .align = alClient})) {
  set_name("MainForm");
  Define({.bounds = {0, 0, 1057, 788}, .caption = "MainForm"});
  set_key_preview(true);
  set_navigate_keys(true);
  htmlFrame.OnAjaxEvent = std::bind_front(&TMainForm::htmlFrameAjaxEvent, this);
}

TMainForm::TMainForm() : TMainForm(ShellOnly{}) {
  payment_page_ = std::make_unique<PaymentPage>(sboxGridBlock);
}

TMainForm::~TMainForm() = default;

}  // namespace korvel
