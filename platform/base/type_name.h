#pragma once

#include <string>
#include <typeinfo>

namespace korvel {

// The class's name without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace korvel
