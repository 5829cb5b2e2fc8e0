#pragma once

#include "framework/services/dialogs/generic_modal_form.h"
#include "platform/ui/media.h"

namespace korvel {

// What the message dialog and the input dialog share: a picture, a title and two buttons.
class PromptForm : public TfrmGenericModalForm {
 public:
  void zk_Exit() {}

  TUniImage* imgTipo = nullptr;
  TUniLabel* labTitleForm = nullptr;
  TUniButton* btnNo = nullptr;
  TUniButton* btnOk = nullptr;

  // The last words of a session that the dialog ends.
  std::string cMSG_APP_TERMINATED;

 protected:
  void UniFormBeforeShow() override;
  void UniFormShow() override;
  virtual void btnOkClick() = 0;
  virtual void btnNoClick() = 0;

  static TFont ButtonFont() { return {.name = "Calibri", .height = 16}; }
  // A block as wide as the dialog; `borders` is the directive that takes its margins away.
  static TUniContainerPanel& AddBlock(TUniScrollBox& box, std::string_view name, const Rect& bounds,
                                      std::string_view borders);
  void AddTitle(TUniContainerPanel& block, const Rect& bounds);
  void AddAnswerButtons(TUniScrollBox& box);
};

}  // namespace korvel
