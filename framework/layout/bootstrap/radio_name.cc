/*
 * Groups radio items by cutting their names from the right: the bound suffix, the value after the
 * last "_", then the sequence, which leaves prefix and field.
 */
#include "framework/layout/bootstrap/radio_name.h"

#include "framework/text/string_helpers.h"

namespace korvel {

RadioName SplitRadioName(std::string_view name) {
  constexpr std::string_view kBoundSuffix = "_db";
  if (name.ends_with(kBoundSuffix)) name.remove_suffix(kBoundSuffix.size());

  RadioName parts;
  // "bsrgpcolor01_red" gives the value "red"; without a "_" the value stays empty.
  if (const size_t mark = name.rfind('_'); mark != name.npos) {
    parts.value = name.substr(mark + 1);
    name = name.substr(0, mark);
  }
  parts.sequence = RightStr(name, 2);
  name.remove_suffix(parts.sequence.size());
  parts.field = DropChars(name, kRadioPrefix.size());
  return parts;
}

std::vector<TUniLabel*> RadioGroupOf(const TComponent& item) {
  // This copy must live to the end, since `field` is a view into it.
  const std::string item_name = LowerCase(item.name());
  const std::string_view field = SplitRadioName(item_name).field;

  std::vector<TUniLabel*> group;
  for (TComponent* component : item.owner()->Components()) {
    auto* label = component->As<TUniLabel>();
    if (!label) continue;
    const std::string name = LowerCase(label->name());
    if (name.starts_with(kRadioPrefix) && SplitRadioName(name).field == field) group.push_back(label);
  }
  return group;
}

}  // namespace korvel
