#include "framework/text/hint.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

constexpr std::string_view kSpacedList = "[[ cols:12 |  hr:md-3   | hint:Hello  world t:Title ]]";

std::string Repeat(std::string_view text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

TEST(Hint, NormalizesListsAndLeavesOtherTextAlone) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {kSpacedList, "cols:12|hr:md-3|hint:Hello  world t:Title"},
      {"[[cols:12|\r\n  hr:md-3\r\n]]\r\n", "cols:12|hr:md-3"},
      {"[[a:1\nb:2]]", "a:1 b:2"},
      {"[[a:[[ x  ]]|b: ]]", "a:[[x]]|b:"},
      {"[[caption:سلام", "caption:سل"},
      {"[[]]", ""},
      {"[[x", ""},
      {"[[", ""},
      {"Enter | your name ", "Enter | your name "},
      {" [[ cols:12 ]]", " [[ cols:12 ]]"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(zk_NormalizeCmd(text), expected) << text;
}

TEST(Hint, PrefersAnItemsKeyToASubKey) {
  EXPECT_EQ(zk_PosOfCmd("w:", "w:1|w:2"), 1);
  EXPECT_EQ(zk_PosOfCmd("w:", "a w:1;w:2|w:3[[w:4"), 16);
  EXPECT_EQ(zk_PosOfCmd("w:", "a w:1;w:2|w:3|w:4"), 11);
  EXPECT_EQ(zk_PosOfCmd("w:", "a w:1;w:2"), 7);
  EXPECT_EQ(zk_PosOfCmd("w:", "a w:1"), 3);
  EXPECT_EQ(zk_PosOfCmd("height:", "min-height:100"), 0);
  EXPECT_EQ(zk_PosOfCmd("w:", ""), 0);
}

TEST(Hint, ReadsValues) {
  const struct {
    std::string_view key, text, whole, split;
  } cases[] = {
      {"hint:", kSpacedList, "Hello  world t:Title", "Hello  world"},
      {"t:", "Hello world t:Title w:200", "Title w:200", "Title"},
      {"hint:", "[[hint:t:Title]]", "t:Title", "t:"},
      {"off:", "[[hr:md-3|off:10 mobile-v-5]]", "10 mobile-v-5", "10"},
      {"off:", "[[off:mobile-v]]", "mobile-v", "mobile-"},
      {"off:", "[[off: 5 7]]", "5 7", "5"},
      {"mobile-v-", "[[off:10 mobile-v-5 mobile-h-7]]", "5 mobile-h-7", "5"},
      {"c:", "[[hint:x c:dark-red big]]", "dark-red big", "dark-red"},
      {"cls-ico:", "[[cls-ico:fa-2x big]]", "fa-2x big", "fa-2x"},
      {"cls:", "[[ cls:a cls:b|cls:c]]", "a b", "a"},
      {"cols:", "Some tooltip [[cols:12]]", "12]]", "12]]"},
      {"height:", "[[min-height:100]]", "", ""},
      {"height:", "[[min-height:100|height:50]]", "50", "50"},
      {"Cols:", "[[cols:12]]", "", ""},
      {"modal:", "[[modal:]]", "", ""},
      {"saveto:", "[[saveto:]]", "_default", "_default"},
      {"saveto:", "[[modal:]]", "", ""},
  };
  for (const auto& [key, text, whole, split] : cases) {
    SCOPED_TRACE(std::string(text));
    EXPECT_EQ(zk_GetCmdValue(key, text), whole);
    EXPECT_EQ(zk_GetCmdValue(key, text, true, true), whole);
    EXPECT_EQ(zk_GetCmdValue(key, text, true, false), split);
  }
}

TEST(Hint, LimitsCountCharacters) {
  const std::string list = "[[t:" + Repeat("ی", 2500) + "]]";
  EXPECT_EQ(zk_NormalizeCmd(list), "t:" + Repeat("ی", 1996));
  EXPECT_EQ(zk_GetCmdValue("t:", list), Repeat("ی", 998));
  EXPECT_EQ(zk_MergeCmd("|a:", list), "[[t:" + Repeat("ی", 1998) + "|a:]]");
}

TEST(Hint, SetsValues) {
  EXPECT_EQ(zk_SetCmdValue("12", "cols:", "[[ hr:md-3 | cols:6 ]]"), "[[hr:md-3|cols:12]]");
  EXPECT_EQ(zk_SetCmdValue(" x", "cls:", "[[cls:a|hr:md-3]]", true), "[[cls:a x|hr:md-3]]");
  EXPECT_EQ(zk_SetCmdValue("5", "height:", "[[min-height:100]]"), "[[min-height:100|height:5]]");
  EXPECT_EQ(zk_SetCmdValue("12", "cols:", "plain text"), "[[plain text|cols:12]]");
  EXPECT_EQ(zk_SetCmdValue("12", "cols:", ""), "[[cols:12]]");
}

TEST(Hint, MergesDirectives) {
  const std::string merged = zk_MergeCmd("|cls:zk-cursor-pointer|", "[[hr:md-3]]");
  EXPECT_EQ(merged, "[[hr:md-3|cls:zk-cursor-pointer|]]");
  EXPECT_EQ(zk_MergeCmd("|cls:zk-cursor-pointer|", merged), merged);

  EXPECT_EQ(zk_MergeCmd("cols:xs-12 sm-6", "[[hr:md-3|cols:12]]", true), "[[hr:md-3|cols:xs-12 sm-6]]");
  EXPECT_EQ(zk_MergeCmd("|cols:6", "[[hr:md-3|cols:12|a:]]", true), "[[hr:md-3|cols:6|a:]]");
  EXPECT_EQ(zk_MergeCmd("cols:6", "[[hr:md-3]]", true), "[[hr:md-3cols:6]]");
  EXPECT_EQ(zk_MergeCmd("|round", "", true), "[[|round]]");
}

}  // namespace
}  // namespace korvel
