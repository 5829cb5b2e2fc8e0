#include "host/shell/forms.h"

#include "framework/layout/lookup.h"
#include "framework/services/dm_zk.h"
#include "platform/base/text.h"

namespace korvel {

TUniControl* FindFormOrFrame(std::string_view name) {
  TUniControl* found = FindControl(name);
  return found && (found->Is<TUniForm>() || found->Is<TUniFrame>()) ? found : nullptr;
}

TUniControl* ActiveTabContent() { return FindFormOrFrame(dm_zk()->zk_GetActiveFormFrameNameInMainTab()); }

TUniControl* FindFormOrActiveTab(std::string_view name) {
  TUniControl* form = FindFormOrFrame(name);
  return form ? form : ActiveTabContent();
}

TUniControl* ContentOfSheetNamed(std::string_view sheet_name) {
  return FindFormOrFrame(FirstChars(DropChars(Trim(sheet_name), 4), 100));
}

}  // namespace korvel
