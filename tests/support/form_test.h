#pragma once

#include <gmock/gmock.h>

#include "platform/ui/form.h"
#include "tests/support/framework_session.h"

namespace korvel {

// An empty main form in a left-to-right desktop session, for tests of the rendering passes.
class FormTest : public testing::Test {
 protected:
  // Unnamed controls get a name that means nothing to any pass.
  template <typename T>
  T& Add(ControlDefinition definition, TUniControl* parent = nullptr) {
    const std::string name = "ctl" + std::to_string(form.ComponentCount());
    if (definition.name.empty()) definition.name = name;
    return (parent ? *parent : form).template Add<T>(definition);
  }

  // Both passes, as a form's preparation runs them.
  void Render(int times = 1) {
    while (times-- > 0) {
      dm_zk()->zk_RenderControls(form, nullptr);
      dm_zk()->zk_BootStrapRender(&form, false, nullptr);
    }
  }

  void HoldPhone(bool upright) {
    State().varB_Mobile_Screen = true;
    State().varB_Mobile_Screen_Portrait = upright;
    State().varB_Mobile_Screen_Landscape = !upright;
  }

  FrameworkSession session;
  TUniForm& form = session.Open();
};

}  // namespace korvel
