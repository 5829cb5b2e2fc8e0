#include "host/version.h"

#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr struct {
  std::string_view name, value;
} kVersionInfo[] = {
    {"FileDescription", "Korvel"},
    {"FileVersion", "11.0.97.0"},
    {"ProductName", "Korvel"},
    {"ProductVersion", "1.0.0.0"},
};

}  // namespace

std::string_view GetVersionInfoValue(std::string_view name) {
  for (const auto& entry : kVersionInfo) {
    if (EqualsIgnoreCase(entry.name, name)) return entry.value;
  }
  return "";
}

}  // namespace korvel
