// A radio group exists by naming alone: "bsrgp" + field + two-character sequence + "_" + value, and a final
// "_db" on an item that is bound to a database field, as in bsrgpCOLOR01_red_db.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/basic_controls.h"

namespace korvel {

inline constexpr std::string_view kRadioPrefix = "bsrgp";

// The tags of an option label. Only kOptionOn counts as the user's choice.
inline constexpr int kOptionOff = 0, kOptionOn = 1;
inline constexpr int kRadioCheckedByCode = 999, kRadioUncheckedByCode = -999, kRadioNotInitialized = -1;

// Parts of the name that was split.
struct RadioName {
  std::string_view field;
  std::string_view sequence;
  std::string_view value;
};

// Cuts any name, whether it follows the rule or not.
RadioName SplitRadioName(std::string_view name);

// The owner's radio items with the same field as `item` in any letter case, in creation order.
std::vector<TUniLabel*> RadioGroupOf(const TComponent& item);

}  // namespace korvel
