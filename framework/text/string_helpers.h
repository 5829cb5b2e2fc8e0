// Small text jobs. Counts are in characters; a function that returns a view returns a part of its argument.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace korvel {

// Upper case at the start and after a blank, lower case elsewhere.
std::string CapitalizeWords(std::string_view text);
// The same, and upper case after a round or square bracket too.
std::string ProperCase(std::string_view text);

// The last "." or "," is the decimal separator and the other sign groups thousands. Blank text is 0.
// Throws EConvertError.
long double StrToFloatAnySep(std::string_view text);

// Moves the part before the first delimiter into `token` and drops the delimiter; without one, all of it.
void FetchToken(std::string& text, char delimiter, std::string& token);
// How often FetchToken can run before the text is empty: "a,b" and ",a" have two tokens, "a," has one.
int CountTokens(std::string_view text, char delimiter);
// Occurrences that do not overlap. An empty text occurs nowhere.
int CountOccurrences(std::string_view sought, std::string_view text);

template <typename A, typename B>
std::common_type_t<A, B> IIF(bool condition, A if_true, B if_false) {
  return condition ? if_true : if_false;
}

std::string ReverseStr(std::string_view text);
std::string_view LeftStr(std::string_view text, int count);
std::string_view RightStr(std::string_view text, int count);
std::string PadZeros(std::string_view text, int width);

// Sorts the elements from index `low` to `high`, both included, as far as they exist.
void QuickSortInts(std::span<int> values, int low, int high);

// Removes everything from a "<" to the next ">" and trims the rest. A "<" that no ">" follows stays.
std::string StripHtmlTags(std::string_view text);

std::string CrLfToSpace(std::string_view text);
std::string DigitsOnly(std::string_view text);
// Persian and Arabic-Indic digits as 0 to 9.
std::string WesternDigits(std::string_view text);
// ASCII letters alone.
std::string LettersOnly(std::string_view text);
// Removes the characters -.,:;<>/|\()[]{}_# and keeps blanks.
std::string RemovePunctuation(std::string_view text);

}  // namespace korvel
