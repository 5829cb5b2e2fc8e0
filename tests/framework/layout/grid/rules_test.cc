/*
 * Checks the grid's rules as plain functions on hint text, with no form behind them. A screen
 * class and a device are passed in directly, so a table can pair them freely, even where no real
 * window would. Spans, heights and gaps are each read from the same kind of hint, and a rule that
 * does not apply falls back to a value that the tables pin down as well.
 */
#include "framework/layout/grid/height_rule.h"
#include "framework/layout/grid/nested_heights.h"
#include "framework/layout/grid/span.h"
#include "tests/framework/layout/layout_test.h"

namespace korvel {
namespace {

using enum ScreenClass;

// Each limit still belongs to its class and one pixel more starts the next: 200 gives class 0 and
// 201 class 1. The enumerators must therefore stay in order of width, numbered from 0.
TEST(GridRules, EachScreenClassEndsAtItsWidth) {
  int screen = 0;
  for (const int widest : {200, 400, 768, 1366, 1920, 3000, 7000}) {
    EXPECT_EQ(ScreenClassOf(widest), ScreenClass(screen));
    EXPECT_EQ(ScreenClassOf(widest + 1), ScreenClass(++screen));
  }
}

TEST(GridRules, SpanFollowsScreenClassAndDevice) {
  constexpr std::string_view kCard = "xs-12 sm-10 md-4 lg-5 xl-6";
  const struct {
    std::string_view entries;
    ScreenClass screen;
    Device device;
    // Empty means that the entries give no span at all, which differs from 0, a block without
    // room.
    std::optional<int> span;
  } cases[] = {
      {kCard, kSm, kPortrait, 10},
      {kCard, kMd, kLandscape, 10},
      {kCard, kLg, kLandscape, 10},
      {kCard, kMd, kDesktop, 4},
      {kCard, kLg, kDesktop, 5},
      {kCard, k4k, kDesktop, 4},
      {kCard, kBeyond, kDesktop, 4},
      {"lg-5", kBeyond, kDesktop, {}},
      {"lg-5", kSm, kPortrait, 12},
      {"lg-5", kMd, kDesktop, 3},
      {"lg-5", kXl, kDesktop, 3},
      {"md-x", kMd, kDesktop, 1},
      {"xs-0 sm-0 md-0", kXs, kPortrait, 0},
  };
  // A phone takes the sm entry whatever its class, so the card spans 10 on kLg in landscape but 5
  // on a desktop. Classes above xl go back to the md entry, here 4, and not to the nearest one.
  for (const auto& [entries, screen, device, span] : cases)
    EXPECT_EQ(ChooseSpan(entries, screen, device), span) << entries << " on " << NameOf(screen);
}

TEST(GridRules, ColumnsAreSpelledOutInTheHint) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"[[cols:6]]", "[[cols:xs-6 sm-6 md-6 lg-6 xl-6 4k-6 8k-6]]"},
      {"[[cols:sm-12 md-10|hr:5]]", "[[cols:sm-12 md-10 lg-10 xl-10 4k-10 8k-10|hr:5]]"},
      {"[[cols:md-4 lg-2]]", "[[cols:md-4 lg-2]]"},
      {"[[hr:5]]", "[[hr:5 | cols:12]]"},
      {"[[hr:md-5]]", "[[hr:md-5]]"},
      {"[[cols:wide|cols:12]]", "[[cols:wide|cols:12]]"},
  };
  // A bare number is written out for each class, and an md entry without an lg one is carried
  // upwards. A hint with neither columns nor an entry by class gets cols:12, while "hr:md-5" and
  // an unreadable first cols item stay as they are.
  for (const auto& [hint, settled] : cases) EXPECT_EQ(SettleColumns(hint).hint, settled);
}

TEST(GridRules, HeightFollowsRuleAndLimits) {
  // OnlyLab1 compares with "lab1" exactly, so "hr:Lab1" gives 30 only if the rule lowers the name
  // before asking.
  const BlockSurroundings block = {.top = 40, .height = 150, .parent_height = 600, .height_of = OnlyLab1};
  const struct {
    // An offset also costs the gap of 15 unless noborder takes it: 120 - 10 - 15 = 95, but 110
    // with noborder-bottom. Divisions round down, so 600 / 7 gives 85. A formula that divides by
    // zero or names a missing control leaves the block's own 150, and one that overflows stops at
    // kMaxPixels.
    std::string_view list;
    int height;
    // Rows that name no screen or device run as a desktop of class kMd.
    ScreenClass screen = kMd;
    Device device = kDesktop;
  } cases[] = {
      {"hr:120", 120},
      {"hr:Lab1", 30},
      {"hr:missing", 0},
      {"hr:parent-top", 560},
      {"hr:120 off:10", 95},
      {"hr:120 off:10|noborder-bottom", 110},
      {"hr:120 off:10|noborder-all:mobile", 95},
      {"hr:120 off:default-offset", 90},
      {"hr:parent off:lab1+5", 550},
      {"hr:120 off:10 off-mobile-v-20", 85, kSm, kPortrait},
      {"hr:120 off:10 off-mobile-v-20", 105, kSm, kLandscape},
      {"hr:120 off:10 off-mobile-default-offset", 90, kSm, kLandscape},
      {"hr:120 mobile-h-60 mobile-v-80", 60, kMd, kLandscape},
      {"hr:120 mobile-80", 80, kSm, kPortrait},
      {"hr:120 mobile-80", 120, kMd, kLandscape},
      {"hr:xs-50%", 300, kXl},
      {"hr:50%", 0},
      {"hr:md-(lab1+10)", 40},
      {"hr:md-(lab1*3)", 90},
      {"hr:md-(parent-100)", 500},
      {"hr:md-(parent/7)", 85},
      {"hr:md-(parent/0)", 150},
      {"hr:md-(missing+1)", 150},
      {"hr:md-(parent*2000000000)", kMaxPixels},
      {"hr:md-self", 150},
      {"hr:md-parent", 0},
      {"hr:sm-70 md-90", 70, kMd, kLandscape},
      {"hr:sm-70 md-90", 90, kLg, kLandscape},
      {"hr:sm-70 md-90", 52, kXs},
      {"hr:sm-self md-90", 90, kSm},
      {"hr:lg-70", 52, kXl},
      {"hr:lg-70", 150, kBeyond},
      {"min-height:200.7", 200},
      {"min-height:200|max-height:180", 180, kSm, kPortrait},
      {"max-height:100 mobile-v-80", 100},
      {"max-height:100 mobile-v-80", 80, kSm, kPortrait},
      {"max-height:100 mobile-v-80", 150, kMd, kLandscape},
      {"hr:120|height:33", 33},
  };
  for (const auto& [list, height, screen, device] : cases) {
    const std::string hint = fmt::format("[[{}]]", list);
    // The limits come after the rule and work on its result: the own 150 is raised to 200 by
    // min-height, and max-height then has the last word with 180.
    EXPECT_EQ(LimitHeight(RuleHeight(hint, block, {.screen = screen, .device = device}), hint, device),
              height)
        << hint;
  }
}

// A phone in landscape expands without an entry, yet not on k8k. On a desktop md-exp also covers
// the wider kXl, which lg-exp does not.
TEST(GridRules, MobileScreensExpandFromMdTo4k) {
  EXPECT_TRUE(ShownExpanded("", kLg, kLandscape));
  EXPECT_FALSE(ShownExpanded("", k8k, kLandscape));
  EXPECT_FALSE(ShownExpanded("md-exp", kSm, kPortrait));
  EXPECT_TRUE(ShownExpanded("md-exp", kXl, kDesktop));
  EXPECT_FALSE(ShownExpanded("lg-exp", kXl, kDesktop));
}

TEST(GridRules, NoborderTakesTheGapAfterARowEvenAsTheLastItem) {
  EXPECT_FALSE(LeavesGapAfterRow("[[noborder-top|cols:6]]", kDesktop));
  EXPECT_FALSE(LeavesGapAfterRow("[[cols:6|noborder-bottom]]", kDesktop));
  EXPECT_FALSE(LeavesGapAfterRow("[[noborder-all:mobile-v]]", kLandscape));
  EXPECT_TRUE(LeavesGapAfterRow("[[noborder-all:mobile]]", kDesktop));
  // The first noborder item is meant for mobile and settles the answer; the one behind it is not
  // consulted.
  EXPECT_TRUE(LeavesGapAfterRow("[[noborder-top:mobile|noborder-bottom]]", kDesktop));
}

}  // namespace
}  // namespace korvel
