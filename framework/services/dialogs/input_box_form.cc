#include "framework/services/dialogs/input_box_form.h"

#include "framework/state/state.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

TUniLabel* AddLabel(TUniControl& block, std::string_view name, int top, std::string_view caption) {
  return &block.Add<TUniLabel>({.name = name,
                                .bounds = {10, top, 297, 17},
                                .caption = caption,
                                .font = {.name = "Calibri", .height = 15}});
}

TUniEdit* AddEdit(TUniControl& block, std::string_view name, int top, std::string_view empty_text) {
  auto& edit = block.Add<TUniEdit>({.name = name,
                                    .bounds = {10, top, 297, 34},
                                    .anchors = akLeft | akTop | akRight,
                                    .font = {.height = 13}});
  edit.set_empty_text(empty_text);
  edit.set_clear_button(true);
  return &edit;
}

TUniDateTimePicker* AddDatePicker(TUniControl& block, std::string_view name, int top) {
  return &block.Add<TUniDateTimePicker>({.name = name,
                                         .bounds = {78, top, 297, 34},
                                         .anchors = akLeft | akTop | akRight,
                                         .font = {.height = 13}});
}

const std::string& AnswerIn(const TUniEdit& edit, const TUniDateTimePicker& picker) {
  return picker.visible() ? picker.text() : edit.text();
}

}  // namespace

TfrmInputBox::TfrmInputBox() {
  set_name("frmInputBox");
  set_caption("frmInputBox");
  auto& box = Add<TUniScrollBox>({.name = "UniScrollBox1", .bounds = {0, 0, 360, 360}, .align = alClient});

  AddTitle(AddBlock(box, "zkBlock4", {16, 111, 294, 43}, "noborder-top"), {0, 3, 294, 33});
  AddFields(AddBlock(box, "zkBlock6", {14, 155, 320, 146}, "noborder-top"));
  AddAnswerButtons(box);

  auto& picture = AddBlock(box, "zkBlock2", {16, 2, 294, 107}, "noborder-all");
  imgTipo = &picture.Add<TUniImage>({.name = "imgTipo", .bounds = {2, 12, 289, 92}, .anchors = akAll});
  imgTipo->set_center(true);
}

// From top to bottom, because Tab and Enter follow the order of creation.
void TfrmInputBox::AddFields(TUniContainerPanel& block) {
  lab1 = AddLabel(block, "lab1", 25, "Label 1");
  ed1 = AddEdit(block, "ed1", 46, "usuário");
  ed1_dt = AddDatePicker(block, "ed1_dt", 46);

  lab2 = AddLabel(block, "lab2", 90, "Label 2");
  ed2 = AddEdit(block, "ed2", 111, "senha");
  ed2->set_visible(false);
  ed2->set_password_char('*');
  ed2_dt = AddDatePicker(block, "ed2_dt", 111);
}

void TfrmInputBox::UniFormCreate() {
  TfrmGenericModalForm::UniFormCreate();
  ed1->SetFocus();
}

void TfrmInputBox::btnOkClick() {
  State().varC_InputBox_Result1 = AnswerIn(*ed1, *ed1_dt);
  State().varC_InputBox_Result2 = AnswerIn(*ed2, *ed2_dt);
  Close(mrOk);
}

void TfrmInputBox::btnNoClick() { Close(mrCancel); }

TfrmInputBox& frmInputBox() { return UniApplication().FormInstance<TfrmInputBox>(); }

}  // namespace korvel
