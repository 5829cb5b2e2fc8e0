// Whole numbers and their text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// Leading blanks, an optional sign, then decimal digits, or hexadecimal ones after "$" or "0x".
// Nothing for any other text and for a number that does not fit.
std::optional<int64_t> TryStrToInt64(std::string_view text);
std::optional<int> TryStrToInt(std::string_view text);

// Decimal ASCII digits alone, as every number of a setting, a link, a theme or a range is written: no blank,
// sign or other base. Nothing for any other text and for a number that does not fit.
std::optional<int64_t> DecimalNumber(std::string_view text);

inline int StrToIntDef(std::string_view text, int fallback) { return TryStrToInt(text).value_or(fallback); }

// These throw EConvertError.
int64_t StrToInt64(std::string_view text);
int StrToInt(std::string_view text);

// The nearest int, for arithmetic that was done in 64 bits so that it cannot overflow.
constexpr int SaturateToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// 1234567 gives "1,234,567".
std::string GroupThousands(int64_t value, char separator = ',');

// From `low` to `high`, both included. Not for secrets: see RandomHex.
int RandomInt(int low, int high);

}  // namespace korvel
