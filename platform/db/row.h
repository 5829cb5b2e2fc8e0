// What goes into a statement and what comes out of it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvel {

// The value for one "?" of a statement.
using SqlParameter = std::variant<int64_t, std::string>;
using SqlParameters = std::vector<SqlParameter>;

// "?, ?, ?" for an IN list of three.
std::string SqlPlaceholders(size_t count);

// Columns are found by name in any letter case; one that the row lacks throws EDatabaseError.
class Row {
 public:
  using Names = std::shared_ptr<const std::vector<std::string>>;
  using Value = std::optional<std::string>;

  Row(Names names, std::vector<Value> values) : names_(std::move(names)), values_(std::move(values)) {}

  bool IsNull(std::string_view column) const { return !Find(column); }

  // Empty for NULL.
  std::string AsString(std::string_view column) const { return Find(column).value_or(""); }

  // 0 for NULL; a fraction is rounded, a half to the even side. Throws EConvertError for a value that is
  // no number and EIntOverflow for one beyond 64 bits.
  int64_t AsInt64(std::string_view column) const;

  // Decimal digits alone, as DecimalNumber reads them, or followed by a point and zeros; nothing for NULL
  // and for any other text. Says nothing of what the database compares the column's value with: a float
  // may be read as a whole number that it is not.
  std::optional<int64_t> AsWholeNumber(std::string_view column) const;

 private:
  const Value& Find(std::string_view column) const;

  Names names_;
  std::vector<Value> values_;
};

using Rows = std::vector<Row>;

}  // namespace korvel
