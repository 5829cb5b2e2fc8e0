#pragma once

#include <string_view>

namespace korvel {

class TComponent;

// Gives the form's controls the texts of "translate/<language>/<form>.ini" in the files folder. Only
// controls whose hint holds "translate:", ":translate(" or "<translate>" take part, and a text that the
// file lacks stays. Also makes a folder for each known language. Failures are shown, not thrown.
void zk_Translate(TComponent& form, std::string_view language);

}  // namespace korvel
