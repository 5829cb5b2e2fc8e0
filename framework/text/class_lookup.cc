#include "framework/text/class_lookup.h"

#include "platform/base/text.h"
#include "platform/server/registry.h"

namespace korvel {

const RegisteredClass* FindClassByName(std::string_view name) {
  if (name.empty()) return nullptr;
  const std::string ending = AsciiLower(name);
  for (const RegisteredClass& candidate : Registrations().classes) {
    if (AsciiLower(candidate.name).ends_with(ending)) return &candidate;
  }
  return nullptr;
}

}  // namespace korvel
