/*
 * Parses whole numbers into optional results, which the throwing functions turn into errors. Both
 * 64-bit parsers read an unsigned magnitude first and check its range before they convert it; the
 * narrower one builds on the general parser. Grouping digits and drawing random numbers stand
 * apart from this.
 */
#include "platform/base/number.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <random>

#include "platform/base/error.h"

namespace korvel {
namespace {

bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

template <typename Number>
Number OrConvertError(std::optional<Number> number, std::string_view text) {
  if (!number) throw EConvertError(fmt::format("'{}' is not a valid integer value", text));
  return *number;
}

}  // namespace

std::optional<int64_t> TryStrToInt64(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  const bool negative = Consume(text, "-");
  if (!negative) Consume(text, "+");
  const bool hex = Consume(text, "$") || Consume(text, "0x") || Consume(text, "0X");

  uint64_t magnitude = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, magnitude, hex ? 16 : 10);
  // A negative number may be one larger in magnitude: "-9223372036854775808" has 2^63, which just
  // passes, while the same digits without the sign are refused.
  const uint64_t limit = uint64_t{std::numeric_limits<int64_t>::max()} + negative;
  if (error != std::errc() || stop != end || magnitude > limit) return std::nullopt;
  return static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
}

std::optional<int> TryStrToInt(std::string_view text) {
  const std::optional<int64_t> wide = TryStrToInt64(text);
  // A number outside the range of int is clamped and so no longer equals itself: 3000000000
  // becomes 2147483647.
  if (!wide || *wide != SaturateToInt(*wide)) return std::nullopt;
  return static_cast<int>(*wide);
}

std::optional<int64_t> DecimalNumber(std::string_view text) {
  // The digit test is what refuses "12a": from_chars would stop at the "a" and report 12 without
  // an error.
  const bool digits = !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  uint64_t number = 0;
  const char* end = text.data() + text.size();
  if (!digits || std::from_chars(text.data(), end, number).ec != std::errc() || number > INT64_MAX) {
    return std::nullopt;
  }
  return static_cast<int64_t>(number);
}

int64_t StrToInt64(std::string_view text) { return OrConvertError(TryStrToInt64(text), text); }

int StrToInt(std::string_view text) { return OrConvertError(TryStrToInt(text), text); }

std::string GroupThousands(int64_t value, char separator) {
  std::string text = std::to_string(value);
  const size_t first_digit = value < 0 ? 1 : 0;
  // Works from the right, so that positions still to come do not shift: "1234567" gets a separator
  // at 4, then at 1. The sign is not counted, so "-123" stays whole.
  for (size_t at = text.size(); at > first_digit + 3;) text.insert(at -= 3, 1, separator);
  return text;
}

int RandomInt(int low, int high) {
  thread_local std::minstd_rand generator{std::random_device{}()};
  return std::uniform_int_distribution(low, high)(generator);
}

}  // namespace korvel
