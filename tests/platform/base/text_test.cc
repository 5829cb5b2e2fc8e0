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
