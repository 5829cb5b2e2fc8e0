#include "framework/text/string_helpers.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

std::string_view TakeChar(std::string_view& text) {
  const std::string_view character = FirstChars(text, 1);
  text.remove_prefix(character.size());
  return character;
}

std::string CapitalizeAfter(std::string_view text, std::string_view separators) {
  std::string result;
  for (bool at_word_start = true; !text.empty();) {
    const std::string_view character = TakeChar(text);
    result += at_word_start ? UpperCase(character) : LowerCase(character);
    at_word_start = Contains(separators, character);
  }
  return result;
}

template <typename Test>
std::string Keep(std::string_view text, Test wanted) {
  std::string result;
  for (const char c : text) {
    if (wanted(c)) result += c;
  }
  return result;
}

// Without grouping signs, and with a point as the decimal separator.
std::string PlainDecimal(std::string_view text) {
  const size_t separator = text.find_last_of(".,");
  if (separator == kNowhere || text[separator] == '.') return RemoveAll(text, ",");
  return ReplaceAll(RemoveAll(text, "."), ",", ".");
}

}  // namespace

std::string CapitalizeWords(std::string_view text) { return CapitalizeAfter(text, " "); }

std::string ProperCase(std::string_view text) { return CapitalizeAfter(text, " ()[]"); }

long double StrToFloatAnySep(std::string_view text) {
  if (Trim(text).empty()) return 0;
  std::string number = PlainDecimal(Trim(text));
  if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);

  long double value = 0;
  const char* const end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    throw EConvertError(fmt::format("'{}' is not a valid floating point value", text));
  }
  return value;
}

void FetchToken(std::string& text, char delimiter, std::string& token) {
  const size_t at = text.find(delimiter);
  token = text.substr(0, at);
  text.erase(0, at == kNowhere ? at : at + 1);
}

int CountTokens(std::string_view text, char delimiter) {
  if (text.empty()) return 0;
  return static_cast<int>(std::ranges::count(text, delimiter)) + (text.back() == delimiter ? 0 : 1);
}

int CountOccurrences(std::string_view sought, std::string_view text) {
  if (sought.empty()) return 0;
  int count = 0;
  for (size_t at = text.find(sought); at != kNowhere; at = text.find(sought, at + sought.size())) ++count;
  return count;
}

std::string ReverseStr(std::string_view text) {
  std::string result(text.size(), '\0');
  while (!text.empty()) {
    const std::string_view character = TakeChar(text);
    character.copy(result.data() + text.size(), character.size());
  }
  return result;
}

std::string_view LeftStr(std::string_view text, int count) { return FirstChars(text, std::max(count, 0)); }

std::string_view RightStr(std::string_view text, int count) {
  const size_t length = CharCount(text);
  return DropChars(text, length - std::min<size_t>(std::max(count, 0), length));
}

std::string PadZeros(std::string_view text, int width) {
  const size_t length = CharCount(text);
  return std::string(std::max<size_t>(std::max(width, 0), length) - length, '0').append(text);
}

void QuickSortInts(std::span<int> values, int low, int high) {
  const std::ptrdiff_t first = std::max(low, 0);
  const std::ptrdiff_t last = std::min<std::ptrdiff_t>(high, std::ssize(values) - 1);
  if (first < last) std::sort(values.begin() + first, values.begin() + last + 1);
}

std::string StripHtmlTags(std::string_view text) {
  std::string result;
  for (;;) {
    const size_t open = text.find('<');
    const size_t close = text.find('>', open);
    if (close == kNowhere) return std::string(Trim(result.append(text)));
    result += text.substr(0, open);
    text.remove_prefix(close + 1);
  }
}

std::string CrLfToSpace(std::string_view text) {
  std::string result(text);
  std::ranges::replace_if(
      result, [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return result;
}

std::string DigitsOnly(std::string_view text) { return Keep(text, IsAsciiDigit); }

std::string WesternDigits(std::string_view text) {
  // In UTF-8, U+0660 to U+0669 are D9 A0 to D9 A9, and U+06F0 to U+06F9 are DB B0 to DB B9.
  constexpr struct { unsigned char lead, zero; } kRuns[] = {{0xD9, 0xA0}, {0xDB, 0xB0}};
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char lead = text[i];
    const unsigned char next = i + 1 < text.size() ? text[i + 1] : 0;
    const auto run = std::ranges::find_if(
        kRuns, [&](const auto& r) { return lead == r.lead && next >= r.zero && next < r.zero + 10; });
    if (run == std::end(kRuns)) {
      result += text[i];
    } else {
      result += static_cast<char>('0' + (next - run->zero));
      ++i;
    }
  }
  return result;
}

std::string LettersOnly(std::string_view text) { return Keep(text, IsAsciiLetter); }

std::string RemovePunctuation(std::string_view text) {
  return Keep(text, [](char c) { return std::string_view(R"(-.,:;<>/|\()[]{}_#)").find(c) == kNowhere; });
}

}  // namespace korvel
