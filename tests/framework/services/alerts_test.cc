/*
 * Drives the alert and toast services through a live session and checks the shared box's fields,
 * the scripts sent to the browser and the callbacks. The fixture opens its session first, because
 * the services and the box are reached through it. A test then calls a show service and, where the
 * answer matters, sends a browser event to the path of the box that should receive it.
 */
#include <gmock/gmock.h>

#include "framework/services/messages.h"
#include "platform/base/error.h"
#include "platform/ui/edits.h"
#include "tests/support/framework_session.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Alerts : public testing::Test, public FrameworkSession {
 protected:
  // Members initialise in the order they are declared, so Open() runs before dm_zk() is asked for
  // the services. Moving this below the other two would reach for the services of a session not
  // yet opened.
  TUniForm& form = Open();
  tdm_zk& services = *dm_zk();
  const TUniSweetAlert& box = services.UniSweetAlert;
};

TEST_F(Alerts, KindsAreExactAndOnlyAQuestionCanBeCancelled) {
  // Kinds are matched by exact case: "Error" isn't "error" and falls through to atSuccess.
  const std::pair<std::string_view, TAlertType> cases[] = {{"question", atQuestion},
                                                           {"error", atError},
                                                           {"Error", atSuccess},
                                                           {"info", atInfo},
                                                           {"warning", atWarning}};
  for (const auto& [kind, type] : cases) {
    services.zk_ShowSweetAlert("t", "x", kind);
    EXPECT_EQ(box.AlertType, type) << kind;
    EXPECT_EQ(box.ShowCancelButton, type == atQuestion) << kind;
  }
  // A CR LF pair becomes one break, not two.
  services.zk_ShowSweetAlertSimple("a\r\nb");
  EXPECT_EQ(box.HtmlText, "a<br>b");
}

TEST_F(Alerts, NoButtonIsBlankAndNothingLingersFromAnEarlierBox) {
  int confirmed = 0;
  services.zk_ShowSweetAlertQuestion(
      "x", nullptr, [&](TComponent&) { ++confirmed; }, nullptr, "Delete", "Keep");
  EXPECT_EQ(box.ConfirmButtonText + box.CancelButtonText, "DeleteKeep");

  // No button texts are given here, so the defaults must replace "Delete" and "Keep" from the
  // question before.
  services.zk_ShowSweetAlertError("x");
  EXPECT_EQ(box.ConfirmButtonText + box.CancelButtonText, "OKCancel");
  // The confirm event goes to the same box the question used. A callback left over from it would
  // raise the count to 1.
  Send({box.Path(), "confirm"});
  EXPECT_EQ(confirmed, 0);

  State().CONFIG_LANGUAGE = "fr_FR";
  zk_LoadMessages();
  services.zk_ShowSweetAlertError("x");
  EXPECT_EQ(box.CancelButtonText, "Annuler");
}

TEST_F(Alerts, AnAnswerMovesTheFocusAndRunsTheCallback) {
  const auto& own_box = form.Own<TUniSweetAlert>("zkSweetAlert");
  const auto& edit = form.Add<TUniEdit>({.name = "edRetry"});
  std::optional<TDismissType> reason;
  // No component is named "missing"; the dismissal below must go to edRetry instead.
  services.zk_ShowSweetAlert("t", "x", "question", &form, "missing", "edRetry", nullptr,
                             [&](TComponent&, TDismissType given) { reason = given; });
  // Drops the scripts that showed the box, so that the focus call is the only one left to match.
  ForgetReplies();

  Send({own_box.Path(), "dismiss", {{"reason", "esc"}}});
  EXPECT_THAT(Scripts(), ElementsAre(HasSubstr(edit.JSName() + ".focus()")));
  EXPECT_EQ(reason, dtESC);
}

TEST_F(Alerts, ASenderNeedsABoxOfItsOwn) {
  // The form has no zkSweetAlert, so the shared box reports the problem before EAbort is thrown.
  // The report says frmX, without the "__2" of the instance name.
  form.set_name("frmX__2");
  EXPECT_THROW(services.zk_ShowSweetAlert("t", "x", "info", &form), EAbort);
  EXPECT_THAT(box.HtmlText, testing::EndsWith("( named zkSweetAlert ) on frmX"));
}

TEST_F(Alerts, AToastIsAWellFormedScript) {
  services.zk_ShowToaster("info", "Copied", false, "pinItUp", 2000);
  services.zk_ShowToaster("error", "say \"no\"\n", true, "fade", 1);
  // The kind becomes a method name in the script, as in toast.info(...), so one that isn't a plain
  // name is refused. The two scripts expected below show that nothing was sent for it.
  EXPECT_THROW(services.zk_ShowToaster("info(1);evil", "x", false, "fade", 1), Exception);
  EXPECT_THAT(
      Scripts(),
      ElementsAre(
          R"(var toast = new Toasty({     progressBar: true,     duration: 2000,     enableSounds: false    }); )"
          R"(toast.transition("pinItUp");toast.info("Copied");)",
          AllOf(HasSubstr(R"(error: "files/js/toasty/dist/sounds/error/1.mp3")"),
                HasSubstr(R"(toast.error("say \"no\"\n");)"))));
}

}  // namespace
}  // namespace korvel
