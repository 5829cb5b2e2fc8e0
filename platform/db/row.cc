/*
 * Looks up a row's values by column name and reads integers out of their text. There are two ways
 * to read: one rounds a fraction and throws for text that it cannot use, the other answers nothing
 * unless the text is a whole number. Both treat NULL before they parse.
 */
#include "platform/db/row.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "platform/base/number.h"
#include "platform/base/text.h"
#include "platform/db/error.h"

namespace korvel {
namespace {

// A long double holds every 64-bit integer, so a decimal column loses nothing on the way.
std::optional<long double> NumberIn(std::string_view text) {
  // The number must fill the whole text: "12 kg" gives nothing, not 12.
  long double number = 0;
  const char* const end = text.data() + text.size();
  if (const auto [stop, error] = std::from_chars(text.data(), end, number);
      error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return number;
}

// The upper bound is exclusive, since 2^63 is one more than the largest int64_t. NaN fails both
// comparisons, so the cast in AsInt64 never sees it.
bool FitsInt64(long double number) { return number >= -0x1p63L && number < 0x1p63L; }

}  // namespace

std::string SqlPlaceholders(size_t count) {
  std::string list;
  for (size_t i = 0; i < count; ++i) list += i == 0 ? "?" : ", ?";
  return list;
}

// When two columns share a name, the first one wins.
const Row::Value& Row::Find(std::string_view column) const {
  for (size_t i = 0; i < names_->size(); ++i) {
    if (EqualsIgnoreCase((*names_)[i], column)) return values_[i];
  }
  throw EDatabaseError(fmt::format("The column '{}' was not found", column));
}

int64_t Row::AsInt64(std::string_view column) const {
  const Value& value = Find(column);
  if (!value) return 0;
  const std::string_view text = Trim(*value);
  if (const std::optional<int64_t> whole = TryStrToInt64(text)) return *whole;
  const std::optional<long double> number_in = NumberIn(text);
  if (!number_in) throw EConvertError(fmt::format("The column '{}' holds no number", column));
  // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  const long double number = std::nearbyint(*number_in);
  if (!FitsInt64(number)) {
    throw EIntOverflow(fmt::format("The number in the column '{}' is too large", column));
  }
  return static_cast<int64_t>(number);
}

std::optional<int64_t> Row::AsWholeNumber(std::string_view column) const {
  const Value& value = Find(column);
  if (!value) return std::nullopt;
  // A decimal or float column writes its whole numbers with a fraction of zeros.
  std::string_view text = *value;
  if (const size_t point = text.find('.'); point != std::string_view::npos) {
    // "12.00" goes on as "12", while "12." and "12.50" give nothing.
    const std::string_view fraction = text.substr(point + 1);
    if (fraction.empty() || fraction.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
    text = text.substr(0, point);
  }
  return DecimalNumber(text);
}

}  // namespace korvel
