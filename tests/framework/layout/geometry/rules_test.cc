/*
 * Checks the arithmetic behind the layout hints without laying out a form: scaling, position in a
 * parent, alignment beside another control, centring, and the choice of font size and text
 * alignment. Tables of hint texts are run against one fixed box, and only the pair of numbers that
 * the rule may change is compared. Most tests also vary the device, because a term for a phone or
 * desktop can replace the general one.
 */
#include "framework/layout/caption/fit.h"
#include "framework/layout/geometry/centring.h"
#include "framework/layout/geometry/position.h"
#include "framework/layout/geometry/scale.h"
#include "tests/framework/layout/layout_test.h"

namespace korvel {
namespace {

// The sides all differ, so a mixed-up edge shows in the result. A rule that does not apply gives
// these same numbers back.
constexpr Rect kBox = {20, 30, 100, 40};

struct Case {
  std::string_view text;
  // The width and height, or the left and top.
  Size expected;
  // Rows that name no device are for the desktop.
  Device device = kDesktop;
};

// Puts left and top into a Size, so that one field of Case serves both kinds of table.
Size Corner(const Rect& box) { return {box.left, box.top}; }

// Percentages are of the 800 x 600 parent: 50% off 10 is 400 - 10 = 390. A trailing -top takes off
// the box's own top, 600 - 10 - 30 = 560, and the fraction of 10.9 is dropped.
TEST(GeometryRules, Scale) {
  const Case cases[] = {
      {"w:50% off:10", {390, 40}, kPortrait},
      {"h:100% off:10", {100, 580}},
      {"h:100% off:10 -top", {100, 560}},
      {"w:12.5% h:70", {100, 70}},
      {"w:50%+10.9 -left", {390, 40}},
      {"w:50%-10", {390, 40}},
      {"w:200+10", {200, 40}},
      {"w:screenwidth-40 h:screenheight-40", {1240, 760}},
      {"w:100% h:100% off:default-offset", {785, 585}},
      {"h:100% off:lab1+5", {100, 565}},
      {"w:50% mobile-v-90% mobile-h-60%", {480, 40}, kLandscape},
      {"w:50% desktop-300", {300, 40}},
      {"w:50% desktop-300", {400, 40}, kPortrait},
      {"h:100% off:10 mobile-v-4", {100, 596}, kPortrait},
      {"h:100% off:10 mobile-default-offset", {100, 585}, kLandscape},
      {"h:100% off:10 desktop-7", {100, 593}},
      {"w:50% mobile-h-off", {400, 40}, kPortrait},
      {"w:50% mobile-h-off", {100, 40}, kLandscape},
      {"w:5 h:none off:10", {100, 40}},
      {"w:99999999999999999999999%", {kMaxPixels, 40}},
  };
  for (const auto& [text, expected, device] : cases) {
    // Choosing the terms for the device comes first and may yield nothing, as "mobile-h-off" does
    // held sideways. The empty item then leaves the size alone.
    const auto item = ScaleItemFor(fmt::format("scale:parent {}", text), device);
    EXPECT_EQ(ScaledSize(item.value_or(""), {kBox, {800, 600}, {1280, 800}, device, 15, OnlyLab1}), expected)
        << text;
  }
}

// Right and bottom place the left or top corner at that distance from the far edge, without the
// box's own size: 400 - 30 = 370. A third of 250 is cut down to 82.
TEST(GeometryRules, Position) {
  const Case cases[] = {
      {"pos-l:7", {7, 30}},    {"pos-r:50%", {200, 30}}, {"pos-r:30", {370, 30}},
      {"pos-t:33%", {20, 82}}, {"pos-b:-10", {20, 240}},
  };
  for (const Case& one : cases)
    EXPECT_EQ(Corner(PositionInParent(one.text, kBox, {400, 250})), one.expected) << one.text;
}

// The letters w and h stand for the moving box, not the target: l:-w-5 gives 300 - 100 - 5 = 195.
// Right and bottom count from the target's far edges, so r:10 gives 300 + 250 + 10 = 560.
TEST(GeometryRules, Align) {
  const Case cases[] = {
      {"r:10", {560, 30}},        {"r:-w", {450, 30}},      {"l:-w-5 t:0", {195, 200}},
      {"l:w+5 t:-h", {405, 160}}, {"l:-3 b:8", {297, 268}},
  };
  for (const Case& one : cases) {
    const std::string item = fmt::format("align:pa {}", one.text);
    EXPECT_EQ(Corner(AlignBeside(item, kBox, {300, 200, 250, 60})), one.expected) << item;
  }
}

// An offset is added to the room before halving, so it moves the box by half: (401 - 114 - 100) /
// 2 gives 93. A percentage is of the room, 50 of 250 here, and a result below zero becomes 0.
TEST(GeometryRules, Centring) {
  const Case cases[] = {
      {"x", {150, 30}},          {"xy", {150, 105}},
      {"x-mobile-y", {150, 30}}, {"x-mobile-y", {20, 105}, kPortrait},
      {"mobile-xy", {20, 30}},   {"mobile-x", {150, 30}, kLandscape},
      {"x:20", {160, 30}},       {"x:-114 y:20%", {93, 130}},
      {"x:-900", {0, 30}},       {"middle", {20, 30}},
  };
  // The odd width shows the rounding: 301 / 2 gives 150.
  constexpr Size kRoom = {401, 250};
  for (const auto& [mode, expected, device] : cases)
    EXPECT_EQ(Corner(Centred(kBox, kRoom, ReadCentring(mode, kRoom, device))), expected) << mode;
}

TEST(GeometryRules, FontSizeAndTextAlignmentFollowTheDevice) {
  EXPECT_EQ(FontSizeFor("14 mobile-v-11", kDesktop), 14);
  EXPECT_EQ(FontSizeFor("14 mobile-v-11", kPortrait), 11);
  // Once the hint has a mobile term, a device that it does not cover gets no value instead of the
  // general one, so the caller can leave the control as it is. A general term alone holds on a
  // phone too, as the last check shows.
  EXPECT_EQ(FontSizeFor("14 mobile-v-11", kLandscape), std::nullopt);

  EXPECT_EQ(TextAlignmentFor("right mobile-v-center", kDesktop), taRightJustify);
  EXPECT_EQ(TextAlignmentFor("right mobile-v-center", kPortrait), taCenter);
  EXPECT_EQ(TextAlignmentFor("right mobile-v-center", kLandscape), std::nullopt);
  EXPECT_EQ(TextAlignmentFor("left", kLandscape), taLeftJustify);
}

}  // namespace
}  // namespace korvel
