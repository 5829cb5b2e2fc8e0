#include "framework/services/dialogs/generic_modal_form.h"

#include "framework/layout/lookup.h"
#include "framework/layout/prepare_form.h"
#include "framework/services/translation.h"
#include "framework/state/state.h"

namespace korvel {

TfrmGenericModalForm::TfrmGenericModalForm()
    : timerClose(Own<TUniTimer>("timerClose")), zkSweetAlert(Own<TUniSweetAlert>("zkSweetAlert")) {
  set_name("frmGenericModalForm");
  Define({.bounds = {0, 0, kDesignSide, kDesignSide}, .hint = "[[modal:]]", .color = clWhite});
  set_key_preview(true);
  set_navigate_keys(true);
  timerClose.set_interval(500);
  zkSweetAlert.FocusCancel = true;
}

void TfrmGenericModalForm::UniFormCreate() { zk_PrepareForm(*this, {.AdjustColors = true}); }

void TfrmGenericModalForm::UniFormBeforeShow() {
  zk_PrepareForm(*this, {.Align = true, .ResizeBlocks = true, .MainMenuExists = true, .AdjustColors = true});
}

void TfrmGenericModalForm::UniFormShow() { zk_AddCls(*this, "drop_in"); }

void TfrmGenericModalForm::UniFormReady() { zk_Translate(*this, State().CONFIG_LANGUAGE); }

void TfrmGenericModalForm::UniFormKeyDown(int Key, TShiftState) {
  if (Key == kEscapeKey) CloseWithAnswer(false, mrNone);
}

void TfrmGenericModalForm::UniFormDestroy() { State().varC_Form_Modal = nullptr; }

void TfrmGenericModalForm::CloseWithAnswer(bool yes, TModalResult result) {
  State().varB_Yes = yes;
  State().varB_No = !yes;
  Close(result);
}

}  // namespace korvel
