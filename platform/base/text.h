// UTF-8 text. A function that returns a view returns a part of its first argument.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

inline bool Contains(std::string_view text, std::string_view sought) {
  return text.find(sought) != std::string_view::npos;
}

// Without blanks and control characters at either end.
std::string_view Trim(std::string_view text);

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

// Counts and cuts in characters, which never split one.
size_t CharCount(std::string_view text);
std::string_view FirstChars(std::string_view text, size_t count);
std::string_view DropChars(std::string_view text, size_t count);

// Letter case of any script.
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);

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
