#include "platform/base/text.h"

#include <gtest/gtest.h>

#include "platform/base/color.h"
#include "platform/base/date_time.h"
#include "platform/base/digest.h"
#include "platform/base/error.h"
#include "platform/base/escape.h"
#include "platform/base/number.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

TEST(Text, CountsAndCutsInCharacters) {
  EXPECT_EQ(CharCount("ريال!"), 5u);
  EXPECT_EQ(FirstChars("ريال!", 2), "ري");
  EXPECT_EQ(DropChars("ريال!", 4), "!");
  EXPECT_EQ(DropChars("ab", 9), "");
  EXPECT_EQ(LowerCase("ÉTÉ Ж"), "été ж");
}

TEST(Text, ReadsCodePointsAndMendsBadBytes) {
  std::vector<std::pair<char32_t, std::string_view>> read;
  for (const CodePoint c : CodePoints("a\u0645\xFF\xE2\x82\U0001F600")) read.emplace_back(c.value, c.bytes);
  EXPECT_EQ(
      read,
      (std::vector<std::pair<char32_t, std::string_view>>{
          {'a', "a"}, {0x645, "\u0645"}, {0xFFFD, "\xFF"}, {0xFFFD, "\xE2\x82"}, {0x1F600, "\U0001F600"}}));
  EXPECT_EQ(CharCount("a\xFF\x80"), 3u);
  std::string written;
  for (const char32_t code : {U'a', U'\u0645', U'\U0001F600', char32_t{0xD800}, char32_t{0x110000}})
    AppendCodePoint(written, code);
  EXPECT_EQ(written, "a\u0645\U0001F600\uFFFD\uFFFD");
}

// As a reader sees them: joined emoji, skin tones, flags and combining accents are one each, and so are a
// carriage return and its line feed.
TEST(Text, ReadsGraphemes) {
  const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
      {"", {}},
      {"ab\r\nc", {"a", "b", "\r\n", "c"}},
      {"Cafe\u0301!", {"C", "a", "f", "e\u0301", "!"}},
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F44D\U0001F3FD",
       {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F44D\U0001F3FD"}},
      {"\U0001F1EE\U0001F1F7\U0001F1EB\U0001F1F7", {"\U0001F1EE\U0001F1F7", "\U0001F1EB\U0001F1F7"}},
      {"\u0645\u064E\u0646 x", {"\u0645\u064E", "\u0646", " ", "x"}},
      {"a\xFF"
       "b",
       {"a", "\xFF", "b"}},
  };
  for (const auto& [text, graphemes] : cases) {
    const Graphemes read(text);
    EXPECT_EQ(std::vector<std::string_view>(read.begin(), read.end()), graphemes) << text;
  }
}

// From Unicode's properties: the direction by the bidirectional class, the marks by the general category.
TEST(Text, KnowsCharactersByTheirProperties) {
  const struct {
    char32_t code;
    std::optional<Direction> direction;
    bool format, blank;
  } cases[] = {
      {U'a', Direction::kLeftToRight, false, false},
      {U'\u00E9', Direction::kLeftToRight, false, false},
      {U'\u0645', Direction::kRightToLeft, false, false},
      {U'\u05D0', Direction::kRightToLeft, false, false},
      {U'\u06F1', std::nullopt, false, false},
      {U'\u0661', std::nullopt, false, false},
      {U'\U0001F389', std::nullopt, false, false},
      {U'\u0301', std::nullopt, false, false},
      {U'\u200F', Direction::kRightToLeft, true, false},
      {U'\u061C', Direction::kRightToLeft, true, false},
      {U'\u00AD', std::nullopt, true, false},
      {U'\u2063', std::nullopt, true, false},
      {U'\u180E', std::nullopt, true, false},
      {U'\uFEFF', std::nullopt, true, false},
      {U'\u00A0', std::nullopt, false, true},
      {U'\u3000', std::nullopt, false, true},
      {U'\t', std::nullopt, false, true},
      {U'\u200B', std::nullopt, true, false},
  };
  for (const auto& [code, direction, format, blank] : cases) {
    EXPECT_EQ(StrongDirection(code), direction) << std::hex << static_cast<uint32_t>(code);
    EXPECT_EQ(IsFormatCharacter(code), format) << std::hex << static_cast<uint32_t>(code);
    EXPECT_EQ(IsBlank(code), blank) << std::hex << static_cast<uint32_t>(code);
  }
  EXPECT_EQ(TrimUnicode("\u3000\u00A0 a\u00A0b\t\u2007\x01"), "a\u00A0b");
  EXPECT_EQ(TrimUnicode("\u00A0"), "");
}

TEST(Text, DecodesFilesAndMendsBadBytes) {
  EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBFx"), "x");
  EXPECT_EQ(DecodeTextFile(std::string_view("\xFF\xFEx\0\x31\x06", 6)), "xر");
  EXPECT_EQ(ValidUtf8("a\xFF"), "a\uFFFD");
  EXPECT_TRUE(IsUtf8("ریال"));
  EXPECT_FALSE(IsUtf8("\xC3"));
  EXPECT_FALSE(IsUtf8("\xED\xA0\x80"));
  // With "پ", which Arabic lacks.
  EXPECT_EQ(Windows1256ToUtf8("\xD3\xC7\xD1\xC7 \x81\xED\xE3\xC7\xE4"), "سارا پيمان");
}

TEST(Number, ReadsOnlyWholeNumbersThatFit) {
  const std::pair<std::string_view, std::optional<int>> cases[] = {
      {" -12", -12}, {"+7", 7},  {"$1F", 31}, {"0x10", 16}, {"-2147483648", INT32_MIN},
      {"", {}},      {"1 ", {}}, {"--1", {}}, {"1.5", {}},  {"2147483648", {}}};
  for (const auto& [text, number] : cases) EXPECT_EQ(TryStrToInt(text), number) << text;
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
  const std::pair<std::string_view, std::optional<int64_t>> decimals[] = {{"0", 0},
                                                                          {"0016", 16},
                                                                          {"9223372036854775807", INT64_MAX},
                                                                          {"9223372036854775808", {}},
                                                                          {"0x10", {}},
                                                                          {"$10", {}},
                                                                          {" 16", {}},
                                                                          {"16 ", {}},
                                                                          {"+16", {}},
                                                                          {"-1", {}},
                                                                          {"", {}},
                                                                          {"١٦", {}}};
  for (const auto& [text, number] : decimals) EXPECT_EQ(DecimalNumber(text), number) << text;
  EXPECT_EQ(GroupThousands(-123456), "-123,456");
  EXPECT_EQ(GroupThousands(5000000000), "5,000,000,000");
}

TEST(Escape, KeepsTextInsideItsPlace) {
  EXPECT_EQ(EscapeHtml("<a b=\"'&\">"), "&lt;a b=&quot;&#39;&amp;&quot;&gt;");
  EXPECT_EQ(ScriptString("a'\"\\\n\x01", '\''), R"('a\'"\\\n\u0001')");
  EXPECT_EQ(PercentEncode("ر, ;", ","), "%D8%B1,%20%3B");
  EXPECT_EQ(PercentDecode("%D8%b1%zz%4"), "ر%zz%4");
}

TEST(Color, ConvertsBetweenItsForms) {
  EXPECT_EQ(CssColor(StringToColor("$00A14301")), "#0143A1");
  EXPECT_EQ(ColorToString(StringToColor("CLRED")), "clRed");
  EXPECT_EQ(CssColor(clNone), "");
  EXPECT_THROW(StringToColor("red"), EConvertError);
}

TEST(DateTime, TellsMonthsFromMinutes) {
  const TDateTime moment = std::chrono::local_days(2023y / 3 / 1) + 14h + 5min + 9s;
  EXPECT_EQ(DateToStr(moment) + " " + TimeToStr(moment), "3/1/2023 14:05:09");
  EXPECT_EQ(FormatDateTime("yyyymmdd hhmmss d/m/y", moment, '.'), "20230301 140509 1.3.23");
}

TEST(Digest, MatchesKnownAnswers) {
  EXPECT_EQ(Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(HmacSha256Hex("Jefe", "what do ya want for nothing?"),
            "5BDCC146BF60754E6A042426089575C75A003F089D2739839DEC58B964EC3843");
}

}  // namespace
}  // namespace korvel
