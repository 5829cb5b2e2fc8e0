#pragma once

#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "tests/support/test_session.h"

namespace korvel {

// A session with the framework's state and services. Start() loads the configuration and the theme.
class FrameworkSession : public TestSession {
 public:
  FrameworkSession() {
    Registrations().main_module = Make<Module>;
    Registrations().data_modules = {Make<tdm_zk>};
  }

  // Starts and boots a left-to-right session on that screen, and gives its empty main form.
  TUniForm& Open(int width = 1280, int height = 800, TUniPlatforms platforms = upDesktop) {
    Start({.client = {.Language = "en_US", .Platforms = platforms}});
    Boot(width, height);
    State().RTL = false;
    State().varI_ScreenWidth = width;
    State().varI_ScreenHeight = height;
    dm_zk()->zk_ScreenUpdate(false);
    ForgetReplies();
    return *UniSession().main_form();
  }

 private:
  class Module : public StateModule {
    void UniGUIMainModuleCreate() override {
      dm_zk()->zk_LoadConfig();
      dm_zk()->zk_GetDeviceType();
      dm_zk()->zk_LoadTheme("");
    }
  };
};

}  // namespace korvel
