#include "framework/layout/caption/text.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

constexpr Direction kRtl = Direction::kRightToLeft;
constexpr Direction kLtr = Direction::kLeftToRight;

// What a reader sees as one letter is one, the markup is read as a browser reads it, and the dots go on the
// way that the text they replace goes: the run that they cut is isolated where it runs against the caption.
TEST(CaptionText, IsCutAsItIsRead) {
  const struct {
    Direction direction;
    std::string_view caption;
    size_t letters, length;
    std::string_view cut;
  } cases[] = {
      // Mixed directions: only the last run of the other way is isolated, and neutrals go with their
      // neighbours, so that digits, blanks and emoji decide nothing.
      {kRtl, "مدیریت Users کاربران", 20, 9, R"(مدیریت <bdi dir="ltr">Us...</bdi>)"},
      {kLtr, "Users مدیریت کاربران", 20, 9, R"(Users <bdi dir="rtl">مدی...</bdi>)"},
      {kRtl, "مدیریت Users list", 17, 13, R"(مدیریت <bdi dir="ltr">Users ...</bdi>)"},
      {kRtl, "مدیریت Users کاربران", 20, 12, "مدیریت Users..."},
      {kRtl, "مدیریت Users 24 کاربران", 23, 15, "مدیریت Users 24..."},
      {kRtl, "مدیریت Users کاربران", 20, 15, "مدیریت Users کا..."},
      {kRtl, "تبریک 🎉 پرداخت شد", 17, 7, "تبریک 🎉..."},
      {kLtr, "تبریک 🎉 پرداخت شد", 17, 7, R"(<bdi dir="rtl">تبریک 🎉...</bdi>)"},
      {kLtr, "Paid 🎉 پرداخت شد", 16, 6, "Paid 🎉..."},
      {kRtl, "۱۲۳ (456) 789", 13, 9, "۱۲۳ (456)..."},
      // Direction marks are no letters a reader sees, and decide nothing.
      {kRtl, "\u200Fمدیریت\u200F Users", 12, 6, "\u200Fمدیریت..."},
      {kLtr, "Users&lrm; مدیریت&#8206;", 12, 7, "Users&lrm; <bdi dir=\"rtl\">م...</bdi>"},
      {kLtr, "\U0001F468&zwj;\U0001F469 &shy;ok", 4, 3, "\U0001F468&zwj;\U0001F469 &shy;o..."},
      // Where a tag stands inside the run, a mark of its direction holds the tail to it instead.
      {kRtl, "مدیریت <b>Adminis</b>tration", 21, 16, "مدیریت <b>Adminis</b>tr...&lrm;"},
      {kLtr, "<b>Admin</b>", 5, 0, "<b>...</b>"},
      // Emoji of several code points, skin tones, flags and combining accents stay whole.
      {kLtr, "👨‍👩‍👧 family", 8, 1, "👨‍👩‍👧..."},
      {kLtr, "👍🏽👍🏿 ok", 5, 2, "👍🏽👍🏿..."},
      {kLtr, "🇮🇷🇫🇷 flags", 8, 1, "🇮🇷..."},
      {kLtr, "Cafe\u0301 au lait", 12, 4, "Cafe\u0301..."},
      {kRtl, "Cafe\u0301 au lait", 12, 4, "<bdi dir=\"ltr\">Cafe\u0301...</bdi>"},
      // A ">" in a quoted value ends no tag; a "<" or ">" that makes no tag is text.
      {kLtr, R"(<span title="a > b">Administration</span>)", 14, 1, R"(<span title="a > b">A...</span>)"},
      {kRtl, R"(<span title='a > b'>Administration</span>)", 14, 6,
       R"(<span title='a > b'><bdi dir="ltr">Admini...</bdi></span>)"},
      {kLtr, R"(<a title=x>y href="/">Help</a>)", 15, 3, "<a title=x>y h...</a>"},
      {kLtr, "x < y and y > z", 15, 5, "x < y..."},
      {kRtl, "x < y and y > z", 15, 5, R"(<bdi dir="ltr">x < y...</bdi>)"},
      {kLtr, "<!-- a > b -->Admin<!x>istration</>", 14, 7, "<!-- a > b -->Admin<!x>is...</>"},
      {kLtr, "Price <b", 6, 5, "Price...<b"},
      // An entity is the one letter that it stands for, whatever its length; numeric ones of Persian letters
      // run right to left.
      {kLtr, "A &CounterClockwiseContourIntegral; B", 5, 3, "A &CounterClockwiseContourIntegral;..."},
      {kLtr, "R&amp;D | مدیریت", 12, 3, "R&amp;D..."},
      {kLtr, "&#1605;&#1583;&#x6CC;&#x631;&#1740;&#1578;", 6, 3,
       R"(<bdi dir="rtl">&#1605;&#1583;&#x6CC;...</bdi>)"},
      {kRtl, "&#1605;&#1583;&#x6CC;&#x631;&#1740;&#1578;", 6, 3, "&#1605;&#1583;&#x6CC;..."},
      {kLtr, "Cafe&#769; au lait", 12, 4, "Cafe&#769;..."},
      {kLtr, "&#0;&#xD800;&#1234567; & &x; &#; &#1605", 13, 2, "&#0;&#xD800;..."},
  };
  for (const auto& [direction, caption, letters, length, cut] : cases) {
    EXPECT_EQ(ShownLength(caption), letters) << caption;
    EXPECT_EQ(CutShownText(caption, length, "...", direction), cut) << caption << " at " << length;
  }
}

}  // namespace
}  // namespace korvel
