// "cols:", the number of columns that a block takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/layout/grid/grid.h"

namespace korvel {

struct SettledColumns {
  std::string hint;
  // The class entries that count in this pass. A default that was only just added is not among them.
  std::string entries;
};

// Spells out a bracketed hint's columns: the default, a plain number, and the classes above a final "md".
SettledColumns SettleColumns(std::string_view hint);

// Nothing when the screen is beyond every class and the entries have no "md".
std::optional<int> ChooseSpan(std::string_view entries, ScreenClass screen, Device device);

}  // namespace korvel
