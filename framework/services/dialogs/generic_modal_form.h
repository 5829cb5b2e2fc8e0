#pragma once

#include "platform/ui/form.h"
#include "platform/ui/sweet_alert.h"
#include "platform/ui/timer.h"

namespace korvel {

// The base of every modal dialog: it lays itself out, translates itself and answers "no" on Esc.
class TfrmGenericModalForm : public TUniForm {
 public:
  TfrmGenericModalForm();

  TUniTimer& timerClose;
  TUniSweetAlert& zkSweetAlert;

 protected:
  static constexpr int kDesignSide = 360;

  void UniFormCreate() override;
  void UniFormBeforeShow() override;
  void UniFormShow() override;
  void UniFormReady() override;
  void UniFormKeyDown(int Key, TShiftState Shift) override;
  void UniFormDestroy() override;

  // Leaves the answer in varB_Yes and varB_No.
  void CloseWithAnswer(bool yes, TModalResult result);
};

}  // namespace korvel
