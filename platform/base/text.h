// UTF-8 text. A function that returns a view returns a part of its first argument.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// One code point of UTF-8 text and the bytes that hold it. Bytes that are not UTF-8 stand for U+FFFD,
// as many as a decoder replaces: the view never stops and never skips a byte.
struct CodePoint {
  char32_t value;
  std::string_view bytes;
};

// The code points of a text, to iterate: `for (const CodePoint c : CodePoints(text))`. Like the views
// below, it reads the text where it is, which must outlive it: a loop over the view of a text that a call
// returns would read freed memory.
class CodePoints {
 public:
  class Iterator {
   public:
    using value_type = CodePoint;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;

    Iterator() = default;
    CodePoint operator*() const { return current_; }
    Iterator& operator++();
    Iterator operator++(int);
    bool operator==(const Iterator& other) const {
      return current_.bytes.data() == other.current_.bytes.data();
    }

   private:
    friend CodePoints;
    Iterator(std::string_view text, size_t at);

    std::string_view text_;
    CodePoint current_{};
  };

  explicit CodePoints(std::string_view text) : text_(text) {}
  Iterator begin() const { return {text_, 0}; }
  Iterator end() const { return {text_, text_.size()}; }

 private:
  std::string_view text_;
};

// Appends the code point in UTF-8, or U+FFFD for a number that is none.
void AppendCodePoint(std::string& text, char32_t code);

// What a reader takes for one letter, Unicode's extended grapheme clusters: a letter with its combining
// marks, a whole emoji with its joiners and skin tone, a flag. Iterated like `CodePoints`, each a part of
// the text.
class Graphemes {
 public:
  class Iterator {
   public:
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;

    Iterator() = default;
    std::string_view operator*() const { return current_; }
    Iterator& operator++();
    Iterator operator++(int);
    bool operator==(const Iterator& other) const { return current_.data() == other.current_.data(); }

   private:
    friend Graphemes;
    Iterator(const Graphemes& graphemes, size_t at);

    const Graphemes* graphemes_ = nullptr;
    std::string_view current_;
  };

  explicit Graphemes(std::string_view text);
  Graphemes(Graphemes&&) noexcept;
  ~Graphemes();
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, text_.size()}; }

 private:
  class Boundaries;
  // Where the grapheme that begins at `at` ends.
  size_t EndOf(size_t at) const;

  std::string_view text_;
  std::unique_ptr<Boundaries> boundaries_;
};

// The two ways that text runs.
enum class Direction { kLeftToRight, kRightToLeft };

// The way that a character runs by its Unicode bidirectional class: letters and the direction marks have one;
// digits, signs, blanks, emoji and combining marks have none of their own, and go with the text around them.
std::optional<Direction> StrongDirection(char32_t code);
// Unicode's format characters (general category Cf), which show nothing themselves: direction marks and
// isolates, joiners, the soft hyphen, invisible operators, the byte-order mark.
bool IsFormatCharacter(char32_t code);
// Blanks of any width, Unicode's white space: the no-break and ideographic spaces as much as the tab.
bool IsBlank(char32_t code);
// Dashes of any length (general category Pd): the hyphen-minus, the en and em dashes, and the like.
bool IsDash(char32_t code);

inline bool Contains(std::string_view text, std::string_view sought) {
  return text.find(sought) != std::string_view::npos;
}

// Without blanks and control characters at either end.
std::string_view Trim(std::string_view text);
// The same, with every Unicode blank (`IsBlank`) counted.
std::string_view TrimUnicode(std::string_view text);

// The text before the first `mark`; all of it when there is none.
std::string_view Before(std::string_view text, std::string_view mark);
// The text after the first `mark`; empty when there is none.
std::string_view After(std::string_view text, std::string_view mark);
// The text up to its first blank.
inline std::string_view FirstWord(std::string_view text) { return Before(text, " "); }

// An empty `from` occurs nowhere.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline std::string RemoveAll(std::string_view text, std::string_view part) {
  return ReplaceAll(text, part, "");
}

// Every part, the empty ones too: the empty text has one part.
std::vector<std::string_view> Split(std::string_view text, char delimiter);

// Counts and cuts in code points, which never split one.
size_t CharCount(std::string_view text);
std::string_view FirstChars(std::string_view text, size_t count);
std::string_view DropChars(std::string_view text, size_t count);

// Letter case of any script.
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);

inline bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Letter case of ASCII alone, as names and keys compare.
std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Of the names, the one that the fewest letters added, dropped or changed make of `word`, in ASCII letter
// case alone; nothing when even that one takes more than half as many as the word is long.
std::optional<std::string> ClosestName(std::string_view word, const std::vector<std::string>& names);

// The text with U+FFFD in place of every byte sequence that is not UTF-8.
std::string ValidUtf8(std::string_view text);

bool IsUtf8(std::string_view text);
// The 8-bit code page of Persian and Arabic Windows systems, in which every byte is a character.
std::string Windows1256ToUtf8(std::string_view text);

// A file's bytes as UTF-8: a byte-order mark is dropped, and UTF-16 behind one is converted.
std::string DecodeTextFile(std::string_view bytes);

}  // namespace korvel
