#include "framework/layout/lookup.h"

#include "platform/server/session.h"

namespace korvel {

TUniForm* FindMainForm() { return UniApplication().Find<TUniForm>("MainForm"); }

TComponent* zk_FindComponentEx(std::string_view Name, const TComponent* Owner) {
  if (!Owner) Owner = FindMainForm();
  if (!Owner) return nullptr;
  TComponent* found = Owner->FindComponent(Name);
  return found ? found : UniApplication().FindComponent(Name);
}

void HideMainFormMask() {
  if (TUniForm* form = FindMainForm()) form->HideMask();
}

}  // namespace korvel
