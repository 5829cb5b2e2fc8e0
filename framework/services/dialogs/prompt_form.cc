#include "framework/services/dialogs/prompt_form.h"

#include <fmt/core.h>

#include "framework/layout/lookup.h"
#include "platform/ui/page.h"

namespace korvel {

void PromptForm::UniFormBeforeShow() {
  // On a phone held sideways the picture gives up its room, or the buttons would cover the text.
  const int screen_height = page().screen_size().height;
  if (screen_height > 0 && screen_height < kDesignSide) {
    imgTipo->set_visible(false);
    imgTipo->parent()->set_height(8);
  }
  TfrmGenericModalForm::UniFormBeforeShow();
}

void PromptForm::UniFormShow() {
  TfrmGenericModalForm::UniFormShow();
  zk_AddCls(*imgTipo, "zk-rotator");
}

TUniContainerPanel& PromptForm::AddBlock(TUniScrollBox& box, std::string_view name, const Rect& bounds,
                                         std::string_view borders) {
  const std::string hint = fmt::format("[[cols:xs-12 sm-12 md-12|{}]]", borders);
  return box.Add<TUniContainerPanel>({.name = name, .bounds = bounds, .hint = hint, .tag = 1});
}

void PromptForm::AddTitle(TUniContainerPanel& block, const Rect& bounds) {
  labTitleForm =
      &block.Add<TUniLabel>({.name = "labTitleForm",
                             .bounds = bounds,
                             .anchors = akLeft | akTop | akRight,
                             .caption = "Title",
                             .font = {.name = "Calibri Light", .height = 32, .color = Rgb(0x404040)},
                             .alignment = taCenter});
  labTitleForm->set_text_conversion(txtHTML);
  labTitleForm->set_auto_size(false);
}

void PromptForm::AddAnswerButtons(TUniScrollBox& box) {
  btnNo = &box.Add<TUniButton>({.name = "btnNo",
                                .bounds = {158, 310, 88, 34},
                                .anchors = akRight | akBottom,
                                .hint = "[[cls:ButtonRed]]",
                                .caption = "Cancelar",
                                .font = ButtonFont()});
  btnOk = &box.Add<TUniButton>({.name = "btnOk",
                                .bounds = {257, 310, 87, 34},
                                .anchors = akRight | akBottom,
                                .hint = "[[cls:ButtonGreen]]",
                                .caption = "Ok",
                                .font = ButtonFont()});
  btnNo->set_on_click([this](TComponent&) { btnNoClick(); });
  btnOk->set_on_click([this](TComponent&) { btnOkClick(); });
}

}  // namespace korvel
