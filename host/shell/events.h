// Handlers of the events that the page's scripts raise. Every parameter comes from the browser: a name that
// is missing, of the wrong kind, or a disabled control's makes the event do nothing.
#pragma once

#include <string_view>

#include "platform/ui/strings.h"

namespace korvel {

struct AjaxEvent {
  std::string_view name;
  const TUniStrings& params;

  std::string_view operator[](std::string_view parameter) const { return params.Value(parameter); }
};

// page_events.cc
void OnActionColumn(const AjaxEvent& event);
void OnCopyToClipboard(const AjaxEvent& event);
void OnDashboard(const AjaxEvent& event);
void OnNotifications(const AjaxEvent& event);
void OnFloatButton(const AjaxEvent& event);
void OnCloseForm(const AjaxEvent& event);
void OnPosition(const AjaxEvent& event);
void OnSetFormLeft(const AjaxEvent& event);

// focus_events.cc
void OnEditFocus(const AjaxEvent& event);
void OnEditBlur(const AjaxEvent& event);

// tab_bar_events.cc
void OnTabBar(const AjaxEvent& event);

// option_events.cc
void OnSwitchOrCheckBox(const AjaxEvent& event);
void OnRadioItem(const AjaxEvent& event);

}  // namespace korvel
