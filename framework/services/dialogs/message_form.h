#pragma once

#include "framework/services/dialogs/prompt_form.h"

namespace korvel {

// The message dialog, which zk_ShowMessage fills. Its answer is in varB_Yes and varB_No.
class TfrmMessage : public PromptForm {
 public:
  TfrmMessage();

  TUniHTMLFrame* memoMensagem = nullptr;
  TUniButton* btnTicket = nullptr;

 private:
  void UniFormCreate() override;
  void btnOkClick() override;
  // Ends the session too when the button's caption offers a restart.
  void btnNoClick() override;
  void btnTicketClick() { btnNoClick(); }
};

// The session's instance, made on first use and gone once it has closed.
TfrmMessage& frmMessage();

}  // namespace korvel
