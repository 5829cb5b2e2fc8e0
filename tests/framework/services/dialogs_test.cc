/*
 * Shows messages, questions and the input dialog, and answers them as a browser would. Notices
 * return at once, and a later click closes them. Questions are only prepared by the service, and
 * the caller waits in ShowModal; the input dialog waits inside the service call itself. For the
 * two that wait, answers and checks must be queued before the call that blocks. Results are read
 * from the session state, which outlives the forms.
 */
#include <gmock/gmock.h>

#include "framework/services/dialogs/input_box_form.h"
#include "framework/services/dialogs/message_form.h"
#include "framework/services/messages.h"
#include "platform/base/error.h"
#include "tests/support/framework_session.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Key code 27 is the Escape key.
BrowserEvent Escape(std::string form) { return {std::move(form), "keydown", {{"key", "27"}}}; }

class Dialogs : public testing::Test, public FrameworkSession {
 protected:
  Dialogs() {
    // The message form takes its picture from this folder, and a kind without a picture there
    // fails with EFOpenError.
    root.CopyFromSource("files/images/messages");
    Open();
    zk_LoadMessages();
  }

  // Looks the form up instead of calling frmMessage(), which hands out a form even when no message
  // was shown, as the restart test below uses it.
  static bool MessageExists() { return UniApplication().FindInstance<TfrmMessage>() != nullptr; }

  // Runs `look` while the input dialog waits.
  static void WhileOpen(std::function<void(TfrmInputBox&)> look) {
    // Posted work is held back until the dialog waits, so this must be called before the dialog is
    // shown.
    UniSession().Post([look] { look(frmInputBox()); });
  }
};

TEST_F(Dialogs, AnErrorIsAnAlertUntilSomebodyHasLoggedIn) {
  // The mask is set first to prove that the error removes it; left on, it would cover the alert.
  UniSession().main_form()->ShowMask("Wait");
  dm_zk()->zk_ShowError("x");
  EXPECT_FALSE(UniSession().main_form()->masked());
  EXPECT_FALSE(MessageExists());
  EXPECT_THAT(Commands("alert"),
              ElementsAre(AllOf(HasSubstr(R"("title":"خطا")"), HasSubstr(R"("html":"x")"))));

  // From here on errors use the message form, with its No and ticket buttons, instead of a browser
  // alert.
  State().varB_LoginProcessed = true;
  dm_zk()->zk_ShowError("a\r\nb\nc");
  const TfrmMessage& form = frmMessage();
  EXPECT_TRUE(form.visible() && form.btnNo->visible() && form.btnTicket->visible());
  EXPECT_THAT(form.btnOk->caption(), HasSubstr("Continue"));
  EXPECT_EQ(form.imgTipo->url(), "files/images/messages/error.png");
  // Only CR LF turns into a break; the lone line feed between b and c stays as it is.
  EXPECT_THAT(form.memoMensagem->html(), testing::EndsWith("<div class=\"centerTxt\">a<br>b\nc</div>"));
}

TEST_F(Dialogs, ANoticeDoesNotWaitAndGoesWhenItCloses) {
  dm_zk()->zk_ShowWarning("x", 400, 300, "[[cls:a]]");
  const TfrmMessage& form = frmMessage();
  EXPECT_TRUE(form.visible() && form.modal() && form.HasCls("drop_in"));
  EXPECT_FALSE(form.btnNo->visible() || form.btnTicket->visible());
  EXPECT_EQ(form.labTitleForm->caption(), "Alert");
  EXPECT_EQ(form.bounds().size(), (Size{400, 300}));
  EXPECT_EQ(State().varC_Form_Modal.get(), &form);

  // The click destroys the form, so the reference must not be used after this line. The checks go
  // through the lookup and the session state instead.
  Click(*form.btnOk);
  EXPECT_FALSE(MessageExists() || State().varC_Form_Modal);
  EXPECT_THROW(dm_zk()->zk_ShowMessage("x", "unknown"), EFOpenError);
}

TEST_F(Dialogs, AKindInCapitalsIsShownWithItsPicture) {
  // The picture's name is put in lower case, which finds info.png, but the title stays blank for
  // this spelling.
  dm_zk()->zk_ShowMessage("x", "Info");
  const TfrmMessage& form = frmMessage();
  EXPECT_TRUE(form.visible());
  EXPECT_EQ(form.imgTipo->url(), "files/images/messages/info.png");
  EXPECT_EQ(form.labTitleForm->caption(), "");
  EXPECT_FALSE(form.btnNo->visible() || form.btnTicket->visible());
}

TEST_F(Dialogs, AMessageIsNeverLargerThanTheScreen) {
  Open(320, 480, upMobile | upPhone);
  dm_zk()->zk_ShowInfo("x", 600, 360);
  // The width of 600 is cut to the screen's 320. The height of 360 fits and is centred: (480 -
  // 360) / 2 = 60.
  EXPECT_EQ(frmMessage().bounds(), (Rect{0, 60, 320, 360}));
}

TEST_F(Dialogs, TheCallerShowsAQuestionAndReadsTheAnswer) {
  const std::pair<BrowserEvent, TModalResult> cases[] = {{{"frmMessage.btnOk", "click"}, mrOk},
                                                         {Escape("frmMessage"), mrNone},
                                                         {{"frmMessage.btnNo", "click"}, mrCancel}};
  for (const auto& [answer, result] : cases) {
    dm_zk()->zk_ShowYesNo("Sure?");
    EXPECT_FALSE(frmMessage().visible());
    // ShowModal blocks until an answer arrives, so the answer is queued first.
    WillAnswer(answer);
    EXPECT_EQ(frmMessage().ShowModal(), result);
    EXPECT_EQ(State().varB_Yes, result == mrOk);
    // Escape returns mrNone rather than mrCancel, yet it counts as No: any result but mrOk sets
    // varB_No.
    EXPECT_EQ(State().varB_No, result != mrOk);
  }
  EXPECT_FALSE(UniSession().terminated());
}

TEST_F(Dialogs, ARestartButtonEndsTheSession) {
  State().varB_LoginProcessed = true;
  // The caption is set before the error is shown on the same form. With it in place, the ticket
  // button ends the session.
  frmMessage().btnNo->set_caption("RESTART now");
  dm_zk()->zk_ShowError("x");
  Click(*frmMessage().btnTicket);
  EXPECT_THAT(Commands("end"), ElementsAre("Application has been Terminated!"));
}

TEST_F(Dialogs, WithoutTextsButtonsKeepTheirCaptionsAndOfferNoRestart) {
  // Texts of an earlier load stay where a language has none, so a new session is needed to have
  // them blank. "fa" loads no texts; the buttons then keep their own captions, and No must not be
  // taken for a restart.
  Start({.client = {.Language = "fa"}});
  Boot();
  zk_LoadMessages();
  dm_zk()->zk_ShowYesNo("x");
  EXPECT_THAT(frmMessage().btnOk->caption(), HasSubstr("Ok"));
  WillAnswer({"frmMessage.btnNo", "click"});
  frmMessage().ShowModal();
  EXPECT_FALSE(UniSession().terminated());
}

TEST_F(Dialogs, TheInputDialogWaitsAndKeepsNoPassword) {
  WhileOpen([](TfrmInputBox& form) {
    EXPECT_EQ(form.ed1->password_char(), 0);
    EXPECT_EQ(form.ed2->password_char(), '*');
  });
  WillAnswer({.target = "frmInputBox.btnOk",
              .name = "click",
              .values = {{"frmInputBox.ed1", "ali"}, {"frmInputBox.ed2", "secret"}}});
  dm_zk()->zk_ShowInputBox("Login", "User", "", "Password", "", true, false, false, "");
  EXPECT_EQ(State().varC_InputBox_Result1, "ali");
  EXPECT_EQ(State().varC_InputBox_Result2, "secret");

  WhileOpen([](TfrmInputBox& form) {
    // The password of the first dialog must be gone from the edit, hidden or not. With a single
    // prompt, the masking moves from the second edit to the first.
    EXPECT_EQ(form.ed2->text(), "");
    EXPECT_FALSE(form.ed2->visible());
    EXPECT_EQ(form.ed1->password_char(), '*');
  });
  BrowserEvent escape = Escape("frmInputBox");
  // The browser sends the typed text along with Escape, but a cancelled dialog must return two
  // empty results.
  escape.values = {{"frmInputBox.ed1", "typed"}};
  WillAnswer(escape);
  dm_zk()->zk_ShowInputBox("Again", "Password", "", "", "", true, false, false, "");
  EXPECT_EQ(State().varC_InputBox_Result1 + State().varC_InputBox_Result2, "");
  EXPECT_TRUE(State().varB_No);
}

TEST_F(Dialogs, DatePickersTakeThePlaceOfTheEdits) {
  WhileOpen([](TfrmInputBox& form) {
    // The second prompt is empty, so its label is hidden, but its picker still takes the second
    // edit's place and returns a value.
    EXPECT_FALSE(form.ed1->visible() || form.lab2->visible());
    EXPECT_EQ(form.ed2_dt->left(), form.ed2->left());
  });
  WillAnswer({.target = "frmInputBox.btnOk",
              .name = "click",
              .values = {{"frmInputBox.ed1_dt", "01/02/2024"}, {"frmInputBox.ed2_dt", "03/04/2024"}}});
  dm_zk()->zk_ShowInputBox("Period", "From", "", "", "", false, true, true, "");
  EXPECT_EQ(State().varC_InputBox_Result1, "01/02/2024");
  EXPECT_EQ(State().varC_InputBox_Result2, "03/04/2024");
}

}  // namespace
}  // namespace korvel
