/*
 * Demangles a type's name and keeps what follows the last "::", so korvel::CodePoints gives
 * "CodePoints".
 */
#include "platform/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace korvel {

std::string TypeName(const std::type_info& type) {
  const char* mangled = type.name();
  // __cxa_demangle allocates with malloc, hence std::free; null means failure.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : mangled;
  const size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace korvel
