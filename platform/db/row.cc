#include "platform/db/row.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "platform/base/number.h"
#include "platform/base/text.h"
#include "platform/db/error.h"

namespace korvel {

std::string SqlPlaceholders(size_t count) {
  std::string list;
  for (size_t i = 0; i < count; ++i) list += i == 0 ? "?" : ", ?";
  return list;
}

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

  // A long double holds every 64-bit integer, so a decimal column loses nothing on the way.
  long double number = 0;
  const char* const end = text.data() + text.size();
  if (const auto [stop, error] = std::from_chars(text.data(), end, number);
      error != std::errc() || stop != end) {
    throw EConvertError(fmt::format("The column '{}' holds no number", column));
  }
  number = std::nearbyint(number);
  if (!(number >= -0x1p63L && number < 0x1p63L)) {
    throw EIntOverflow(fmt::format("The number in the column '{}' is too large", column));
  }
  return static_cast<int64_t>(number);
}

}  // namespace korvel
