#include "framework/text/string_helpers.h"

#include <gmock/gmock.h>

#include "framework/text/html_color.h"
#include "platform/base/error.h"

namespace korvel {
namespace {

TEST(StringHelpers, CapitalizesInAnyScript) {
  EXPECT_EQ(CapitalizeWords("hELLO éCOLE (MAIN)"), "Hello École (main)");
  EXPECT_EQ(ProperCase("SALES (main) [X]ПРИВЕТ"), "Sales (Main) [X]Привет");
  EXPECT_EQ(ProperCase(std::string(300, 'A')), "A" + std::string(299, 'a'));
}

TEST(StringHelpers, ReadsEitherDecimalSeparator) {
  const std::pair<std::string_view, long double> cases[] = {
      {"9.876,5", 9876.5}, {"9,876.5", 9876.5}, {"-1,5", -1.5}, {" +1.5 ", 1.5},
      {"12.", 12},         {"12", 12},          {"  ", 0}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(StrToFloatAnySep(text), expected) << text;
  for (const char* text : {"9.876.543", "1,2,3", "12x", "nan", "inf", "+-1", "."}) {
    EXPECT_THROW(StrToFloatAnySep(text), EConvertError) << text;
  }
}

TEST(StringHelpers, CountsTheTokensThatCanBeFetched) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},         {"a,b", {"a", "b"}},
      {"a,", {"a"}},    {",a", {"", "a"}},
      {",,", {"", ""}}, {std::string(70000, 'x') + ",y", {std::string(70000, 'x'), "y"}}};
  for (auto [text, expected] : cases) {
    EXPECT_EQ(CountTokens(text, ','), std::ssize(expected));
    std::vector<std::string> tokens;
    while (!text.empty()) FetchToken(text, ',', tokens.emplace_back());
    EXPECT_EQ(tokens, expected);
  }
  EXPECT_EQ(CountOccurrences("aa", "aaa" + std::string(70000, ' ') + "aa"), 2);
  EXPECT_EQ(CountOccurrences("", "abc"), 0);
}

TEST(StringHelpers, CutsWholeCharacters) {
  EXPECT_EQ(ReverseStr("aیé"), "éیa");
  EXPECT_EQ(LeftStr("سلام", 2), "سل");
  EXPECT_EQ(LeftStr("abc", -1), "");
  EXPECT_EQ(RightStr("سلام", 2), "ام");
  EXPECT_EQ(RightStr("abc", 300), "abc");
  EXPECT_EQ(PadZeros("۷", 3), "00۷");
  EXPECT_EQ(PadZeros("1234", 3), "1234");
}

TEST(StringHelpers, SortsOnlyTheRange) {
  int values[] = {9, 3, 2, 3, 0};
  QuickSortInts(values, 1, 3);
  EXPECT_THAT(values, testing::ElementsAre(9, 2, 3, 3, 0));
  QuickSortInts(values, -4, 40);
  EXPECT_THAT(values, testing::ElementsAre(0, 2, 3, 3, 9));
}

TEST(StringHelpers, CleansText) {
  EXPECT_EQ(StripHtmlTags("a > <b>c</b> "), "a > c");
  EXPECT_EQ(StripHtmlTags("<i>1</i> < 2"), "1 < 2");
  EXPECT_EQ(CrLfToSpace("a\r\nb"), "a  b");
  EXPECT_EQ(DigitsOnly("(1) ۲-3"), "13");
  EXPECT_EQ(LettersOnly("aé1 Z_"), "aZ");
  EXPECT_EQ(RemovePunctuation(R"(a-.,:;<>/|\()[]{}_# b!)"), "a b!");
}

TEST(HtmlColor, ConvertsBothWays) {
  constexpr TColor kFallback = 7;
  EXPECT_EQ(HtmlToColor("#FF0000", kFallback), 255u);
  EXPECT_EQ(HtmlToColor("#FFF", kFallback), 0xFFFu);
  EXPECT_EQ(HtmlToColor("red", kFallback), clNone);
  EXPECT_EQ(HtmlToColor("#GG0000", kFallback), kFallback);
  EXPECT_EQ(HtmlToColor("#", kFallback), kFallback);

  EXPECT_EQ(ColorNameToHtml("$0051B5F7"), "#F7B551");
  EXPECT_EQ(ColorNameToHtml("clRed"), "#FF0000");
  EXPECT_EQ(ColorToHtml(clNone), "#FFFF1F");
  EXPECT_THROW(ColorNameToHtml("reddish"), EConvertError);
}

}  // namespace
}  // namespace korvel
