#include "platform/base/text.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <utility>

namespace korvel {
namespace {

constexpr size_t npos = std::string_view::npos;

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

bool StartsChar(unsigned char byte) { return (byte & 0xC0) != 0x80; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

std::string_view Before(std::string_view text, std::string_view mark) {
  return text.substr(0, text.find(mark));
}

std::string_view After(std::string_view text, std::string_view mark) {
  const size_t at = text.find(mark);
  return text.substr(at == npos ? text.size() : at + mark.size());
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (size_t at; !from.empty() && (at = text.find(from)) != npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  result.append(text);
  return result;
}

std::vector<std::string_view> Split(std::string_view text, char delimiter) {
  std::vector<std::string_view> parts;
  for (size_t at; (at = text.find(delimiter)) != npos; text.remove_prefix(at + 1)) {
    parts.push_back(text.substr(0, at));
  }
  parts.push_back(text);
  return parts;
}

size_t CharCount(std::string_view text) { return std::ranges::count_if(text, StartsChar); }

std::string_view FirstChars(std::string_view text, size_t count) {
  if (text.size() <= count) return text;
  for (size_t at = 0; at < text.size(); ++at) {
    if (StartsChar(text[at]) && count-- == 0) return text.substr(0, at);
  }
  return text;
}

std::string_view DropChars(std::string_view text, size_t count) {
  return text.substr(FirstChars(text, count).size());
}

std::string LowerCase(std::string_view text) {
  return IsAscii(text) ? AsciiLower(text) : ToUtf8(FromUtf8(text).toLower(icu::Locale::getRoot()));
}

std::string UpperCase(std::string_view text) {
  return IsAscii(text) ? AsciiUpper(text) : ToUtf8(FromUtf8(text).toUpper(icu::Locale::getRoot()));
}

std::string AsciiLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string AsciiUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

namespace {

// How many letters must be added, dropped or changed to make one of the other.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = std::exchange(row[0], i);
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t changed = diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
      diagonal = row[j];
      row[j] = std::min({changed, row[j] + 1, row[j - 1] + 1});
    }
  }
  return row[b.size()];
}

}  // namespace

std::optional<std::string> ClosestName(std::string_view word, const std::vector<std::string>& names) {
  const std::string* closest = nullptr;
  size_t least = word.size() / 2 + 1;
  for (const std::string& name : names) {
    if (const size_t distance = EditDistance(word, name); distance < least) {
      least = distance;
      closest = &name;
    }
  }
  return closest ? std::optional(*closest) : std::nullopt;
}

std::string ValidUtf8(std::string_view text) {
  return IsAscii(text) ? std::string(text) : ToUtf8(FromUtf8(text));
}

bool IsUtf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

std::string Windows1256ToUtf8(std::string_view text) {
  return ToUtf8(icu::UnicodeString(text.data(), static_cast<int32_t>(text.size()), "windows-1256"));
}

std::string DecodeTextFile(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    return ToUtf8(icu::UnicodeString(bytes.data(), static_cast<int32_t>(bytes.size()), "UTF-16"));
  }
  return ValidUtf8(bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes);
}

}  // namespace korvel
