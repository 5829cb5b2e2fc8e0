#pragma once

#include <string>

#include "framework/services/main_shell.h"
#include "host/shell/selection.h"
#include "platform/ui/form.h"
#include "platform/ui/page_control.h"

namespace korvel {

struct RegisteredClass;

// What the opener needs of the main form.
struct OpenerHost {
  TUniForm& form;
  MainShell& shell;
  const ShellTexts& texts;
  decltype(TUniTabSheet::OnClose) on_tab_close;
};

// One run of zk_AddFormFrameInTab.
class FormOpener {
 public:
  FormOpener(OpenerHost host, const OpenRequest& request);

  // Reports its own failures. Throws EAbort after a wrong password and at the tab limit.
  void Run();

 private:
  bool ReuseOpenTab();
  TUniTreeNode* Node() const;
  void PrepareSession();
  void RequireAdministrator();
  void RequireRoomForTab();
  void Open();
  void OpenClass(const RegisteredClass& found);
  void Report(std::string_view html);

  void AddSheet();
  TUniControl& OpenFrame(const RegisteredClass& found);
  TUniControl& OpenForm(const RegisteredClass& found);
  TUniControl& OpenModalForm(const RegisteredClass& found);
  void Finish(TUniControl& opened);

  const OpenerHost host_;
  const OpenRequest& request_;
  const Selection selection_;
  const std::string class_name_;
  int page_count_ = 0;
  // "__" and a number: the ending that a tab and its content share.
  std::string suffix_;
  Handle<TUniTabSheet> sheet_;
};

}  // namespace korvel
