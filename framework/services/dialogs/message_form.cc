#include "framework/services/dialogs/message_form.h"

#include "framework/services/messages.h"
#include "framework/state/state.h"
#include "platform/base/text.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

constexpr struct {
  TZKLanguagesType language;
  std::string_view text;
} kTerminationTexts[] = {
    {ltpt_BR, "Aplicação foi Encerrada!"},
    {lten_US, "Application has been Terminated!"},
    {ltes_ES, "¡La aplicación ha sido cerrada!"},
    {ltfr_FR, "L'application a été terminée !"},
    {ltde_DE, "Anwendung wurde beendet!"},
    {ltit_IT, "L\\'applicazione è stata terminata!"},
    {lttr_TR, "Uygulama sonlandırıldı!"},
    {ltru_RU, "Приложение было закрыто!"},
    {ltar_SA, "تم إنهاء التطبيق!"},
};

}  // namespace

TfrmMessage::TfrmMessage() {
  set_name("frmMessage");
  set_caption("frmMessage");
  auto& box = Add<TUniScrollBox>({.name = "UniScrollBox1", .bounds = {0, 0, 360, 360}, .align = alClient});

  auto& picture = AddBlock(box, "zkBlock2", {16, 2, 285, 107}, "noborder-all");
  imgTipo = &picture.Add<TUniImage>(
      {.name = "imgTipo", .bounds = {56, 7, 94, 98}, .hint = "[[scale:parent w:100% | center:parent x ]]"});
  imgTipo->set_center(true);

  AddTitle(AddBlock(box, "zkBlock4", {16, 115, 299, 43}, "noborder-top"), {2, 3, 297, 33});

  auto& body = AddBlock(box, "zkBlock8", {14, 161, 320, 133}, "noborder-top");
  memoMensagem =
      &body.Add<TUniHTMLFrame>({.name = "memoMensagem", .bounds = {1, 12, 318, 120}, .anchors = akAll});
  memoMensagem->set_auto_scroll(true);

  btnTicket = &box.Add<TUniButton>({.name = "btnTicket",
                                    .bounds = {14, 310, 93, 34},
                                    .anchors = akLeft | akBottom,
                                    .hint = "[[cls:ButtonDark]]",
                                    .caption = "Suporte",
                                    .font = ButtonFont()});
  btnTicket->set_on_click([this](TComponent&) { btnTicketClick(); });
  AddAnswerButtons(box);
}

void TfrmMessage::UniFormCreate() {
  TfrmGenericModalForm::UniFormCreate();
  if (const auto* row = RowFor(TextLanguage(State().varLT_Lang), kTerminationTexts)) {
    cMSG_APP_TERMINATED = row->text;
  }
}

void TfrmMessage::btnOkClick() { CloseWithAnswer(true, mrOk); }

void TfrmMessage::btnNoClick() {
  CloseWithAnswer(false, mrCancel);
  const std::string restart = LowerCase(State().MSG_RESTART);
  if (!restart.empty() && Contains(LowerCase(btnNo->caption()), restart)) {
    UniSession().Terminate(cMSG_APP_TERMINATED);
  }
}

TfrmMessage& frmMessage() { return UniApplication().FormInstance<TfrmMessage>(); }

}  // namespace korvel
