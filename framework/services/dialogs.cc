// The services that fill and show the message dialog and the input dialog.
#include <fmt/core.h>

#include <algorithm>

#include "framework/layout/lookup.h"
#include "framework/services/dialogs/input_box_form.h"
#include "framework/services/dialogs/message_form.h"
#include "framework/services/dm_zk.h"
#include "framework/services/message_titles.h"
#include "framework/state/state.h"
#include "framework/text/hint.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

std::string ModalHint(std::string_view hint) {
  if (hint.empty()) return "[[modal:]]";
  return Contains(hint, "modal:") ? std::string(hint) : zk_SetCmdValue("", "|modal:", hint, true);
}

constexpr int kGapAboveButtons = 14;

// The browser would cut off a larger dialog, whose content is laid out for its full size.
int Constrained(int side, int screen_side) { return screen_side > 0 ? std::min(side, screen_side) : side; }

std::string_view TitleOf(std::string_view kind, const InterfaceTexts& texts) {
  if (kind == "warning") return texts.MSG_WARNING;
  if (kind == "info") return texts.MSG_INFO;
  if (kind == "success") return kSuccessTitle;
  if (kind == "error") return kErrorTitle;
  if (kind == "question") return texts.MSG_CONFIRM;
  return "";
}

void LoadPicture(PromptForm& form, std::string_view kind) {
  form.imgTipo->LoadFromFile(fmt::format("{}images/messages/{}.png", FilesFolder(), kind));
}

// In a language without texts the button keeps the caption that it was designed with.
void Label(TUniButton& button, std::string_view caption) {
  if (!caption.empty()) button.set_caption(caption);
}

// `below`, when it names a block, is the one that the buttons follow: a phone gives a dialog the whole
// screen, and buttons at its bottom would stand far from the fields.
void OfferChoice(PromptForm& form, std::string_view yes, std::string_view no, std::string_view below = "") {
  Label(*form.btnOk, yes);
  Label(*form.btnNo, no);
  const std::string follow = below.empty() ? "" : fmt::format("|align:{} b:{}", below, kGapAboveButtons);
  form.btnNo->set_hint(fmt::format("[[cls:ButtonRed|center:parent x:-95{}]]", follow));
  form.btnOk->set_hint("[[cls:ButtonGreen|align:btnNo r:10 t:0]]");
}

void SetUpButtons(TfrmMessage& form, std::string_view kind, const InterfaceTexts& texts) {
  Label(*form.btnTicket, texts.MSG_OPEN_TICKET);
  form.btnTicket->set_visible(kind == "error");
  form.btnNo->set_visible(kind == "error" || kind == "question");
  if (kind == "question") {
    OfferChoice(form, texts.MSG_YES, texts.MSG_NO);
  } else if (kind == "error") {
    Label(*form.btnOk, texts.MSG_CONTINUE);
    form.btnOk->set_hint("[[cls:ButtonBlue]]");
  } else {
    Label(*form.btnOk, texts.MSG_OK);
    form.btnOk->set_hint("[[cls:ButtonGreen|center:parent x]]");
  }
}

std::string MessageHtml(std::string_view message, TAlignment alignment) {
  constexpr std::string_view kBody = R"(<style>
.centerTxt{{
  text-align: {};
  font-size: 18px;
  color: black;
}}
</style>
<div class="centerTxt">{}</div>)";
  return fmt::format(kBody, alignment == taRightJustify ? "right" : "center",
                     ReplaceAll(message, "\r\n", "<br>"));
}

void SetUpField(TUniEdit& edit, TUniDateTimePicker& picker, std::string_view placeholder, bool is_date) {
  edit.set_empty_text(placeholder);
  edit.set_visible(!is_date);
  picker.set_visible(is_date);
  picker.set_left(is_date ? edit.left() : 0);
}

void MaskLastEdit(TfrmInputBox& form, bool is_password) {
  TUniEdit& edit = form.ed2->visible() ? *form.ed2 : *form.ed1;
  if (edit.visible()) edit.set_password_char(is_password ? '*' : 0);
}

}  // namespace

void tdm_zk::zk_ShowMessage(std::string_view pMessage, std::string_view pTipo, int pWidth, int pHeight,
                            std::string_view pHint) {
  HideMainFormMask();
  const SessionState& state = State();
  const std::string_view title = TitleOf(pTipo, state);
  if (pTipo == "error" && !state.varB_LoginProcessed) return ShowErrorAlert(title, pMessage);

  TfrmMessage& form = frmMessage();
  form.set_hint(ModalHint(pHint));
  const Size screen = UniSession().screen_size();
  form.set_bounds(
      {form.left(), form.top(), Constrained(pWidth, screen.width), Constrained(pHeight, screen.height)});
  SetUpButtons(form, pTipo, state);
  form.labTitleForm->set_caption(title);
  LoadPicture(form, pTipo);
  form.memoMensagem->set_html(MessageHtml(pMessage, form.memoMensagem->alignment()));
  // A question is left for the caller to show, so that it can wait for the answer.
  if (pTipo != "question") form.ShowModal(nullptr);
}

void tdm_zk::zk_ShowError(std::string_view pMessage, int pWidth, int pHeight, std::string_view pHint) {
  zk_ShowMessage(pMessage, "error", pWidth, pHeight, pHint);
}

void tdm_zk::zk_ShowWarning(std::string_view pMessage, int pWidth, int pHeight, std::string_view pHint) {
  zk_ShowMessage(pMessage, "warning", pWidth, pHeight, pHint);
}

void tdm_zk::zk_ShowInfo(std::string_view pMessage, int pWidth, int pHeight, std::string_view pHint) {
  zk_ShowMessage(pMessage, "info", pWidth, pHeight, pHint);
}

void tdm_zk::zk_ShowSuccess(std::string_view pMessage, int pWidth, int pHeight, std::string_view pHint) {
  zk_ShowMessage(pMessage, "success", pWidth, pHeight, pHint);
}

void tdm_zk::zk_ShowYesNo(std::string_view pMessage, int pWidth, int pHeight, std::string_view pHint) {
  zk_ShowMessage(pMessage, "question", pWidth, pHeight, pHint);
}

void tdm_zk::zk_ShowInputBox(std::string_view pTitle, std::string_view pLab1, std::string_view pEd1,
                             std::string_view pLab2, std::string_view pEd2, bool bIsPassword, bool bEd1IsDate,
                             bool bEd2IsDate, std::string_view pHint) {
  TfrmInputBox& form = frmInputBox();
  form.set_hint(ModalHint(pHint));
  form.labTitleForm->set_caption(pTitle);
  form.lab1->set_caption(pLab1);
  form.lab2->set_caption(pLab2);
  form.lab2->set_visible(!pLab2.empty());
  SetUpField(*form.ed1, *form.ed1_dt, pEd1, bEd1IsDate);
  SetUpField(*form.ed2, *form.ed2_dt, pEd2, bEd2IsDate);
  if (pLab2.empty()) form.ed2->set_visible(false);
  MaskLastEdit(form, bIsPassword);

  // Only now, because an argument may be a view of an earlier answer.
  SessionState& state = State();
  state.varC_InputBox_Result1.clear();
  state.varC_InputBox_Result2.clear();
  state.varC_InputBox_Result3.clear();

  OfferChoice(form, state.MSG_OK, state.MSG_NO, form.lab1->parent()->name());
  LoadPicture(form, "question");
  form.ShowModal();
}

}  // namespace korvel
