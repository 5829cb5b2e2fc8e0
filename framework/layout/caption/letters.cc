#include "framework/layout/caption/letters.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace korvel {
namespace {

// What a named entity stands for here, unless it is one of `kNamedMarks`: a character of no direction that
// joins no other.
constexpr char32_t kNamedCharacter = 0xFFFC;
// The named entities whose characters a reader does not see, or that join the letters around them.
struct NamedMark {
  std::string_view name;
  char32_t code;
};
constexpr NamedMark kNamedMarks[] = {
    {"lrm", 0x200E}, {"rlm", 0x200F}, {"zwj", 0x200D}, {"zwnj", 0x200C}, {"shy", 0x00AD}};
constexpr char32_t kReplacement = 0xFFFD;
constexpr uint32_t kPastUnicode = 0x110000;

// A character as the caption writes it: its bytes there, and the code point it stands for.
struct Written {
  size_t length;
  char32_t code;
};

std::optional<uint32_t> DigitValue(char c, uint32_t base) {
  const char lower = static_cast<char>(c | 0x20);
  if (IsAsciiDigit(c)) return c - '0';
  if (base == 16 && lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return std::nullopt;
}

// "&#1605;" or "&#x645;", which a browser reads without its ";" too. Zero stands for U+FFFD, as do
// surrogates and numbers past Unicode's last, which `AppendCodePoint` turns into it.
std::optional<Written> NumericEntity(std::string_view html) {
  const bool hex = html.size() > 2 && (html[2] == 'x' || html[2] == 'X');
  const uint32_t base = hex ? 16 : 10;
  const size_t digits_at = hex ? 3 : 2;
  size_t at = digits_at;
  uint32_t value = 0;
  for (std::optional<uint32_t> digit; at < html.size() && (digit = DigitValue(html[at], base)); ++at)
    value = std::min(value * base + *digit, kPastUnicode);
  if (at == digits_at) return std::nullopt;
  if (at < html.size() && html[at] == ';') ++at;
  return Written{at, value == 0 ? kReplacement : value};
}

// "&" and a name of letters and digits that begins with a letter, then ";", whatever its length.
std::optional<Written> NamedEntity(std::string_view html) {
  if (html.size() < 3 || !IsAsciiLetter(html[1])) return std::nullopt;
  const auto name_end = std::ranges::find_if_not(html.begin() + 1, html.end(),
                                                 [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
  if (name_end == html.end() || *name_end != ';') return std::nullopt;
  const std::string_view name(html.begin() + 1, name_end);
  const auto mark = std::ranges::find(kNamedMarks, name, &NamedMark::name);
  return Written{name.size() + 2, mark == std::end(kNamedMarks) ? kNamedCharacter : mark->code};
}

Written WrittenAt(std::string_view html) {
  if (html.starts_with("&#")) {
    if (const auto entity = NumericEntity(html)) return *entity;
  } else if (html.starts_with('&')) {
    if (const auto entity = NamedEntity(html)) return *entity;
  }
  const CodePoint c = *CodePoints(html).begin();
  return {c.bytes.size(), c.value};
}

// The text with each entity replaced by its character, and for each byte where a character of it begins,
// and for its end, where that is in the text.
struct Decoded {
  std::string text;
  std::vector<size_t> source;
};

Decoded Decode(std::string_view html) {
  Decoded decoded;
  for (size_t at = 0; at < html.size();) {
    const Written written = WrittenAt(html.substr(at));
    decoded.source.resize(decoded.text.size() + 1);
    decoded.source.back() = at;
    AppendCodePoint(decoded.text, written.code);
    at += written.length;
  }
  decoded.source.resize(decoded.text.size() + 1);
  decoded.source.back() = html.size();
  return decoded;
}

bool IsSeen(std::string_view grapheme) {
  return std::ranges::any_of(CodePoints(grapheme),
                             [](const CodePoint c) { return !IsFormatCharacter(c.value); });
}

// That of the first of its code points that has one, since combining marks and joiners have none. A mark
// that a reader does not see gives none either: the letters around it decide.
std::optional<Direction> DirectionOf(std::string_view grapheme) {
  if (!IsSeen(grapheme)) return std::nullopt;
  for (const CodePoint c : CodePoints(grapheme)) {
    if (const auto direction = StrongDirection(c.value)) return direction;
  }
  return std::nullopt;
}

}  // namespace

std::vector<Letter> LettersOf(std::string_view text) {
  const Decoded decoded = Decode(text);
  std::vector<Letter> letters;
  for (const std::string_view grapheme : Graphemes(decoded.text)) {
    const size_t begin = grapheme.data() - decoded.text.data();
    const size_t from = decoded.source[begin];
    letters.push_back({text.substr(from, decoded.source[begin + grapheme.size()] - from),
                       DirectionOf(grapheme), IsSeen(grapheme)});
  }
  return letters;
}

}  // namespace korvel
