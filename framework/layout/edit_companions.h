// The controls that stand beside an edit. Each is created once, for the edit's owner and in its parent, and
// named by a prefix and the edit's name.
#pragma once

#include <string_view>

#include "platform/ui/edits.h"

namespace korvel {

inline constexpr std::string_view kRequiredMarkerPrefix = "zk__Required";
inline constexpr std::string_view kFormLabelPrefix = "zk__FormLabel";

// The red star of "valid-required:", which follows its edit on every call.
void PlaceRequiredMarker(TComponent& owner, const TUniCustomEdit& edit);

// The floating label of "form-label:". Focus and blur move it later, so one that exists is left where it is.
void AddFormLabel(TComponent& owner, const TUniCustomEdit& edit);

}  // namespace korvel
