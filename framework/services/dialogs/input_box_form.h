#pragma once

#include "framework/services/dialogs/prompt_form.h"
#include "platform/ui/edits.h"

namespace korvel {

// The input dialog, which zk_ShowInputBox fills. Each of its two fields is an edit or a date picker.
class TfrmInputBox : public PromptForm {
 public:
  TfrmInputBox();

  TUniLabel* lab1 = nullptr;
  TUniEdit* ed1 = nullptr;
  TUniDateTimePicker* ed1_dt = nullptr;
  TUniLabel* lab2 = nullptr;
  TUniEdit* ed2 = nullptr;
  TUniDateTimePicker* ed2_dt = nullptr;

 private:
  void AddFields(TUniContainerPanel& block);

  void UniFormCreate() override;
  void btnOkClick() override;
  void btnNoClick() override;
};

// The session's instance, made on first use. It goes when it closes, and what was typed goes with it.
TfrmInputBox& frmInputBox();

}  // namespace korvel
