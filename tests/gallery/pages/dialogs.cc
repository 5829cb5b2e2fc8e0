// The dialogs, alerts and toasts. Each button leaves what came of it in labOutcome.
#include <fmt/core.h>

#include "framework/services/dialogs/message_form.h"
#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "platform/ui/edits.h"
#include "tests/gallery/gallery.h"

namespace korvel {
namespace {

constexpr std::string_view kMessage =
    "The invoice was <b>saved</b>.\r\nA copy is on its way to the customer.";

// Shows each dialog from a button and writes the result into one label. Some answers come back
// through State once a call returns, others through callbacks; the handlers below differ in that.
class TDialogsPage : public GalleryForm {
 public:
  TDialogsPage() {
    Own<TUniSweetAlert>("zkSweetAlert");
    // Set before the buttons are added, because their handlers use it without a check for null.
    outcome_ = &block_.Add<TUniLabel>({.name = "labOutcome", .bounds = {0, 0, 330, 24}, .caption = "-"});
    block_.Add<TUniEdit>({.name = "edConfirmed", .bounds = {0, 30, 160, 32}}).set_empty_text("After confirm");
    block_.Add<TUniEdit>({.name = "edDismissed", .bounds = {170, 30, 160, 32}})
        .set_empty_text("After dismiss");
    AddMessageButtons();
    AddInputButtons();
    AddAlertButtons();
    // A std::string, so that it can be joined to the prefix, and copied into the handler, which
    // runs long after the loop.
    for (const std::string kind : {"success", "info", "warning", "error"}) {
      AddButton("toast_" + kind, [kind] {
        dm_zk()->zk_ShowToaster(kind, "A \"quoted\" <b>toast</b>", kind == "error", "pinItUp", 4000);
      });
    }
  }

 private:
  void AddButton(std::string_view name, std::function<void()> action) {
    // Two buttons to a row, in the order of the calls. alert_error is the eighth, with index 7,
    // and stands at 170 and 76 + 3 * 42 = 202. The thirteenth and last ends at 362 of the block's
    // 380.
    const Rect bounds = {buttons_ % 2 * 170, 76 + buttons_ / 2 * 42, 160, 34};
    ++buttons_;
    block_.Add<TUniButton>({.name = name, .bounds = bounds, .caption = name})
        .set_on_click([action](TComponent&) { action(); });
  }

  void AddMessageButtons() {
    AddButton("info", [] { dm_zk()->zk_ShowInfo(kMessage); });
    AddButton("success", [] { dm_zk()->zk_ShowSuccess(kMessage); });
    AddButton("warning", [] { dm_zk()->zk_ShowWarning(kMessage, 480, 400); });
    AddButton("error", [] {
      // Set before the call, so that the dialog is made with the flag already in State.
      State().varB_LoginProcessed = true;
      dm_zk()->zk_ShowError(kMessage);
    });
    AddButton("question", [this] {
      // This call only prepares the question; the form is shown by the next one. varB_Yes is read
      // after ShowModal has returned, as before that it would hold no answer to this question.
      dm_zk()->zk_ShowYesNo("Delete the invoice?");
      frmMessage().ShowModal();
      outcome_->set_caption(State().varB_Yes ? "yes" : "no");
    });
  }

  void AddInputButtons() {
    AddButton("login", [this] {
      // No ShowModal follows here, unlike for the question: the answers are read from State as
      // soon as the call returns.
      dm_zk()->zk_ShowInputBox("Sign in", "User", "name", "Password", "password", true, false, false, "");
      ShowAnswers();
    });
    AddButton("period", [this] {
      dm_zk()->zk_ShowInputBox("Period", "From", "", "To", "", false, true, true, "");
      ShowAnswers();
    });
  }

  // The brackets make an empty answer visible, as in `[name] []`.
  void ShowAnswers() {
    outcome_->set_caption(
        fmt::format("[{}] [{}]", State().varC_InputBox_Result1, State().varC_InputBox_Result2));
  }

  void AddAlertButtons() {
    AddButton("alert_error",
              [] { dm_zk()->zk_ShowSweetAlertError("پرداخت انجام نشد.<br>دوباره تلاش کنید."); });
    AddButton("alert_question", [this] {
      // The two edits are passed by name and must match those that the constructor adds. The
      // outcome is written by whichever callback runs, not after the call.
      dm_zk()->zk_ShowSweetAlert(
          "Delete?", "This cannot be undone.", "question", this, "edConfirmed", "edDismissed",
          [this](TComponent&) { outcome_->set_caption("confirmed"); },
          [this](TComponent&, TDismissType reason) {
            outcome_->set_caption(reason == dtESC ? "escaped" : "dismissed");
          });
    });
  }

  // Lives in the scroll box of the base class, which is complete by the time this initialiser
  // runs. The constructor's body can therefore add to the block straight away.
  TUniContainerPanel& block_ = sboxGridBlock.Add<TUniContainerPanel>(
      {.name = "zkBlock10", .bounds = {0, 0, 330, 380}, .hint = "[[cols:12]]"});
  TUniLabel* outcome_ = nullptr;
  int buttons_ = 0;
};

const GalleryPage kPage("dialogs", Make<TDialogsPage>);

}  // namespace
}  // namespace korvel
