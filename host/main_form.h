#pragma once

#include <memory>
#include <string>

#include "framework/services/main_shell.h"
#include "host/shell/open_request.h"
#include "host/shell/shell_texts.h"
#include "platform/ui/form.h"
#include "platform/ui/media.h"

namespace korvel {

class PaymentPage;
struct AjaxEvent;

// The form that every session shows: the framework's shell, with the payment page in its scroll box.
class TMainForm : public TUniForm, public MainShell {
 public:
  TMainForm();
  ~TMainForm() override;

  // Not for a shell-only form.
  PaymentPage& payment_page() { return *payment_page_; }

  // main_form_events.cc
  void htmlFrameAjaxEvent(TComponent& Sender, std::string_view EventName, const TUniStrings& Params);
  // The browser answers with the event "_GeoLocation".
  void zk_GetGeoPosition();
  const std::string& latitude() const { return cLatitude; }
  const std::string& longitude() const { return cLongitude; }

  // main_form_shell.cc
  // Opens a form or frame in a tab, in a parent or modally. Reports its own failures, and may throw EAbort.
  void zk_AddFormFrameInTab(const OpenRequest& request);
  void TabSheetClose(TComponent& Sender, bool& AllowClose);
  void zk_UpdateFloatButton();
  void zk_UpdateMainControls() override;
  // Gives the process's free memory back to the system.
  void zk_TrimAppMemorySize();

  // Receives the events of the page's scripts.
  TUniHTMLFrame& htmlFrame;
  TUniHTMLFrame& btnFloatingFAB;
  // Holds the page's blocks.
  TUniScrollBox& sboxGridBlock;

 protected:
  // For a form that brings its own blocks: no payment page, and so no database.
  struct ShellOnly {};
  explicit TMainForm(ShellOnly);

  void UniFormCreate() override;
  void UniFormBeforeShow() override;
  void UniFormShow() override;
  void UniFormAfterShow() override;
  void UniFormScreenResize(int AWidth, int AHeight) override;

 private:
  static void OnGeoLocation(const AjaxEvent& event);
  void LayOutForScreen(int width, int height);

  const ShellTexts* texts_ = &ShellTexts::In(ltUNDEF);
  // As the browser last sent them.
  std::string cLatitude;
  std::string cLongitude;

  // Null in a shell-only form.
  std::unique_ptr<PaymentPage> payment_page_;
};

// The session's main form, made on first use.
TMainForm& MainForm();

}  // namespace korvel
