#pragma once

#include <gmock/gmock.h>

#include "host/main_form.h"
#include "platform/ui/page_control.h"
#include "tests/support/framework_session.h"

namespace korvel {

// A main form with a menu and a page control that has its first page.
class TShellForm : public TMainForm {
 public:
  TShellForm() : TMainForm(ShellOnly{}) { pages.Add<TUniTabSheet>({.name = "tabHome", .caption = "Home"}); }

  TUniTreeMenu& menu = Add<TUniTreeMenu>({.name = "menu"});
  TUniPageControl& pages = Add<TUniPageControl>({.name = "pgGeneral", .bounds = {0, 0, 800, 600}});
};

class ShellTest : public testing::Test {
 protected:
  ShellTest() : form(Open()) {}

  std::string Raise(std::string name, TUniStrings params = {}) {
    return session.Send({"MainForm.htmlFrame", std::move(name), std::move(params)});
  }

  void PressTabBar(std::string button, std::string sheet = "") {
    Raise("BSPills", {{"bspills", sheet}, {"tab", button}, {"form", "MainForm"}, {"pgcontrol", "pgGeneral"}});
  }

  std::vector<std::string> PageNames() const {
    std::vector<std::string> names;
    for (const TUniTabSheet* sheet : form.pages.Pages()) names.push_back(sheet->name());
    return names;
  }

  FrameworkSession session;
  TShellForm& form;

 private:
  TShellForm& Open() {
    session.root.CopyFromSource("files/images/messages");
    session.root.Write("files/Korvel_cfg.ini", "[App]\nlanguage=en_US\n");
    Registrations().main_form = Make<TShellForm>;
    return *session.Open().As<TShellForm>();
  }
};

}  // namespace korvel
