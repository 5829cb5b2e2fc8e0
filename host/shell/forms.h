// Finding forms and frames by names that may come from the browser. Null for anything of another kind.
#pragma once

#include <string_view>

#include "platform/ui/page_control.h"

namespace korvel {

TUniControl* FindFormOrFrame(std::string_view name);

// What the main page's active tab shows.
TUniControl* ActiveTabContent();

// The form or frame of that name, or else the active tab's.
TUniControl* FindFormOrActiveTab(std::string_view name);

// A sheet is named "tabT" and the name of what it shows.
TUniControl* ContentOfSheetNamed(std::string_view sheet_name);

}  // namespace korvel
