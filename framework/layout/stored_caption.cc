#include "framework/layout/stored_caption.h"

#include "framework/text/hint.h"

namespace korvel {
namespace {

constexpr struct { std::string_view sign, entity; } kDirectiveSigns[] = {{"|", "&#124;"}, {":", "&#58;"}};

}  // namespace

void StoreCaption(TUniControl& control, std::string_view key, std::string_view html) {
  std::string value(html);
  for (const auto& [sign, entity] : kDirectiveSigns) value = ReplaceAll(value, sign, entity);
  control.set_hint(zk_SetCmdValue(value, key, control.hint()));
}

std::string StoredCaption(const TUniControl& control, std::string_view key) {
  std::string html = zk_GetCmdValue(key, control.hint());
  for (const auto& [sign, entity] : kDirectiveSigns) html = ReplaceAll(html, entity, sign);
  return html;
}

}  // namespace korvel
