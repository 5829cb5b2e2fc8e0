#pragma once

#include <string_view>

namespace korvel {

struct RegisteredClass;

// The first registered form or frame class whose name ends with `name` in any letter case, so "frmBase" finds
// TfrmBase. Null when there is none, and for the empty name.
const RegisteredClass* FindClassByName(std::string_view name);

}  // namespace korvel
