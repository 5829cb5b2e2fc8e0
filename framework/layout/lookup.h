// Finding components across the session, and their CSS classes.
#pragma once

#include <string_view>

#include "platform/ui/form.h"

namespace korvel {

// The application's form named "MainForm", or null.
TUniForm* FindMainForm();

// Among the owner's components, then the application's. Without an owner the main form stands in;
// without that too, nothing is found.
TComponent* zk_FindComponentEx(std::string_view Name, const TComponent* Owner = nullptr);

// The same search; null also when the component is of another kind.
template <typename T = TUniControl>
T* FindControl(std::string_view name, const TComponent* owner = nullptr) {
  return dynamic_cast<T*>(zk_FindComponentEx(name, owner));
}

// Hides the main form's load mask, when there is a main form.
void HideMainFormMask();

inline void zk_AddCls(TUniControl& control, std::string_view classes) { control.AddCls(classes); }
inline void zk_RemoveCls(TUniControl& control, std::string_view classes) { control.RemoveCls(classes); }

}  // namespace korvel
