/*
 * Iterates, cuts, searches, recases and decodes UTF-8 text, with ICU supplying the character
 * tables, grapheme rules and converters. Code points come from one decoder, CodePointAt, which
 * trimming, counting and cutting reach through CodePoints. Graphemes come from a break iterator
 * made for each text, which pure ASCII does without. Letter case and repair of bad bytes go
 * through UTF-16 and back, again only when a byte lies outside ASCII. Views that are returned
 * point into the caller's bytes, which must stay in place while they are used.
 */
#include "platform/base/text.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <utility>

#include "platform/base/error.h"

namespace korvel {
namespace {

constexpr size_t npos = std::string_view::npos;

// Bytes are compared as unsigned: where char is signed, 0xD9 would be negative and pass for ASCII.
// Empty text counts as ASCII.
bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

constexpr char32_t kReplacement = 0xFFFD;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

// ICU puts U+FFFD for ill-formed bytes here, which is what ValidUtf8 relies on.
icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

// U8_NEXT moves `end` past the bytes it read and gives a negative code for ill-formed ones, which
// still take up at least one byte, so a loop moves on: in "a\xFFb" at 1 the result is U+FFFD with
// a view of one byte. At the end of the text nothing is decoded, and the empty view there is what
// end() compares equal to.
CodePoint CodePointAt(std::string_view text, size_t at) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  auto end = static_cast<int32_t>(at);
  UChar32 code = 0;
  if (at < text.size()) U8_NEXT(bytes, end, static_cast<int32_t>(text.size()), code);
  return {code < 0 ? kReplacement : static_cast<char32_t>(code), text.substr(at, end - at)};
}

// The grapheme rules of the root locale, made once for each thread and copied for each text.
const icu::BreakIterator& GraphemeRules() {
  // A break iterator holds a text and a position, so threads cannot share one. If making it
  // throws, the thread's next call tries again.
  thread_local const std::unique_ptr<icu::BreakIterator> rules = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) throw Exception(std::string("No grapheme rules: ") + u_errorName(status));
    return made;
  }();
  return *rules;
}

bool IsControl(char32_t code) { return u_charType(static_cast<UChar32>(code)) == U_CONTROL_CHAR; }

template <typename Unwanted>
std::string_view TrimCodePoints(std::string_view text, Unwanted unwanted) {
  // CodePoints holds its own copy of the view, so shortening `text` inside the loop does not
  // disturb the iteration.
  for (const CodePoint c : CodePoints(text)) {
    if (!unwanted(c.value)) break;
    text.remove_prefix(c.bytes.size());
  }
  // Goes forward and remembers the end of the last code point worth keeping: for "a b " it becomes
  // 1, then 3. It stays 0 when nothing is left to keep.
  size_t end = 0;
  for (const CodePoint c : CodePoints(text)) {
    if (!unwanted(c.value)) end = c.bytes.data() + c.bytes.size() - text.data();
  }
  return text.substr(0, end);
}

}  // namespace

CodePoints::Iterator::Iterator(std::string_view text, size_t at)
    : text_(text), current_(CodePointAt(text, at)) {}

CodePoints::Iterator& CodePoints::Iterator::operator++() {
  current_ = CodePointAt(text_, current_.bytes.data() + current_.bytes.size() - text_.data());
  return *this;
}

CodePoints::Iterator CodePoints::Iterator::operator++(int) {
  Iterator before = *this;
  ++*this;
  return before;
}

void AppendCodePoint(std::string& text, char32_t code) {
  // U8_APPEND_UNSAFE checks nothing, so surrogates and numbers above 0x10FFFF must be replaced
  // before it runs.
  const bool valid = code <= 0x10FFFF && !U_IS_SURROGATE(code);
  uint8_t bytes[U8_MAX_LENGTH];
  int32_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, static_cast<UChar32>(valid ? code : kReplacement));
  text.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
}

// A break iterator over the UTF-8 text itself, whose positions are the text's byte offsets.
class Graphemes::Boundaries {
 public:
  explicit Boundaries(std::string_view text) : rules_(GraphemeRules().clone()) {
    UErrorCode status = U_ZERO_ERROR;
    // The iterator keeps a copy of the UText, which reads the text where it is.
    UText* reader = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    rules_->setText(reader, status);
    utext_close(reader);
    // ICU calls do nothing once `status` holds a failure, so this one check covers both opening
    // the text and setting it.
    if (U_FAILURE(status)) throw Exception(std::string("Cannot read graphemes: ") + u_errorName(status));
  }

  // The first boundary after `at`. ICU's "none" is -1, which the cast turns into a huge number
  // that EndOf cuts back to the text's length.
  size_t Following(size_t at) { return static_cast<size_t>(rules_->following(static_cast<int32_t>(at))); }

 private:
  std::unique_ptr<icu::BreakIterator> rules_;
};

Graphemes::Graphemes(std::string_view text) : text_(text) {
  // A null boundaries_ marks text that is all ASCII, whose ends EndOf finds by itself.
  if (!IsAscii(text)) boundaries_ = std::make_unique<Boundaries>(text);
}
// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// Boundaries.
Graphemes::Graphemes(Graphemes&&) noexcept = default;
Graphemes::~Graphemes() = default;

size_t Graphemes::EndOf(size_t at) const {
  if (at >= text_.size()) return text_.size();
  // A carriage return and a line feed are one, as in any text.
  if (!boundaries_) return text_.substr(at).starts_with("\r\n") ? at + 2 : at + 1;
  return std::min(boundaries_->Following(at), text_.size());
}

// Keeps the address of the Graphemes, which must not be moved or destroyed while the iterator is
// in use.
Graphemes::Iterator::Iterator(const Graphemes& graphemes, size_t at)
    : graphemes_(&graphemes), current_(graphemes.text_.substr(at, graphemes.EndOf(at) - at)) {}

Graphemes::Iterator& Graphemes::Iterator::operator++() {
  const size_t at = current_.data() + current_.size() - graphemes_->text_.data();
  current_ = graphemes_->text_.substr(at, graphemes_->EndOf(at) - at);
  return *this;
}

Graphemes::Iterator Graphemes::Iterator::operator++(int) {
  Iterator before = *this;
  ++*this;
  return before;
}

std::optional<Direction> StrongDirection(char32_t code) {
  switch (u_charDirection(static_cast<UChar32>(code))) {
    case U_LEFT_TO_RIGHT:
      return Direction::kLeftToRight;
    // Unicode gives Arabic letters a class apart from that of Hebrew ones; both run from right to
    // left.
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
      return Direction::kRightToLeft;
    default:
      return std::nullopt;
  }
}

bool IsFormatCharacter(char32_t code) { return u_charType(static_cast<UChar32>(code)) == U_FORMAT_CHAR; }

bool IsBlank(char32_t code) { return u_isUWhiteSpace(static_cast<UChar32>(code)); }

bool IsDash(char32_t code) { return u_charType(static_cast<UChar32>(code)) == U_DASH_PUNCTUATION; }

// Cuts bytes up to 0x20, compared as unsigned: as negative numbers, the bytes of a letter outside
// ASCII would be cut too.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

// Also takes off DEL and the controls U+0080 to U+009F, which Trim leaves. A direction mark is
// neither blank nor control, so trimming stops at it.
std::string_view TrimUnicode(std::string_view text) {
  return TrimCodePoints(text, [](char32_t code) { return IsBlank(code) || IsControl(code); });
}

std::string_view Before(std::string_view text, std::string_view mark) {
  return text.substr(0, text.find(mark));
}

std::string_view After(std::string_view text, std::string_view mark) {
  // When the mark is missing, text.size() is still a start that substr accepts, and gives an empty
  // view.
  const size_t at = text.find(mark);
  return text.substr(at == npos ? text.size() : at + mark.size());
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The text is used up from the front, so what was put in is not searched again: "aa" to "b"
  // makes "ba" of "aaa". An empty `from` would match at 0 for ever, hence the test.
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
  // What follows the last delimiter is a part even when empty: "a,,b," gives "a", "", "b" and "".
  parts.push_back(text);
  return parts;
}

size_t CharCount(std::string_view text) {
  return IsAscii(text) ? text.size() : std::ranges::distance(CodePoints(text));
}

std::string_view FirstChars(std::string_view text, size_t count) {
  // A code point takes at least one byte, so text of no more than `count` bytes needs no cutting.
  if (text.size() <= count) return text;
  for (const CodePoint c : CodePoints(text)) {
    // The count is tested before it is lowered, so the cut falls in front of code point number
    // `count`, counted from 0. With 2 and four two-byte letters, the first 4 bytes are returned.
    if (count-- == 0) return text.substr(0, c.bytes.data() - text.data());
  }
  return text;
}

std::string_view DropChars(std::string_view text, size_t count) {
  return text.substr(FirstChars(text, count).size());
}

std::string LowerCase(std::string_view text) {
  // The root locale keeps the result the same on every machine; Turkish rules would make a dotless
  // letter of "I".
  return IsAscii(text) ? AsciiLower(text) : ToUtf8(FromUtf8(text).toLower(icu::Locale::getRoot()));
}

std::string UpperCase(std::string_view text) {
  // The result may have more letters than the text: "ß" becomes "SS".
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

// Bytes outside ASCII must be identical, so "É" and "é" differ.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

namespace {

// How many letters must be added, dropped or changed to make one of the other.
size_t EditDistance(std::string_view a, std::string_view b) {
  // After round i, row[j] is the distance between the first i bytes of `a` and the first j of `b`.
  // One row is enough, as a cell needs only its left, upper and diagonal neighbours.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    // Keeps the upper-left value, which the row is about to overwrite.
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
  // One more than the largest distance accepted: a word of 5 takes up to 2, one of 6 up to 3. The
  // strict comparison below lets the earlier name win a tie.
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

// Only a negative code is an error, so a U+FFFD properly encoded in the text passes. Overlong
// forms, surrogates and cut-off sequences fail.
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
  // The mark stays on the bytes, because the "UTF-16" converter reads the byte order from it and
  // then drops it: FF FE 41 00 gives "A".
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    return ToUtf8(icu::UnicodeString(bytes.data(), static_cast<int32_t>(bytes.size()), "UTF-16"));
  }
  return ValidUtf8(bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes);
}

}  // namespace korvel
