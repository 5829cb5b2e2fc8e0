/*
 * Drives collapsible sections the way a user does: a header label names a block in its hint, a
 * render pass prepares the header, and a click folds or opens the block. The state lives in the
 * block's hint as an "expanded-" option, which the fixture reads back, while the header's caption
 * shows the matching icon. Clicks need a Render() first, and later passes must leave both state
 * and icon alone. The second fixture nests sections in a tile to check that heights follow each
 * click.
 */
#include <fmt/core.h>

#include "tests/framework/layout/layout_test.h"

namespace korvel {
namespace {

using testing::HasSubstr;

class Accordion : public LayoutTest {
 protected:
  // The block is made first because its generated name goes into the header's hint. The text in
  // rest lands before the closing brackets, so " off-40" extends the collapse item and "|append"
  // starts a new one.
  TUniLabel& AddSection(std::string_view header, std::string_view rest = "") {
    const TUniControl& block = *blocks.emplace_back(&Add<TUniContainerPanel>({.hint = "[[hr-childs:xs-1]]"}));
    return Add<TUniLabel>({.name = header, .hint = fmt::format("[[collapse:{}{}]]", block.name(), rest)});
  }

  // A "-" for each folded section, and an "o" for each open one.
  std::string Sections() const {
    // One character for each block in order of creation, so "o-ooo" means that the second of five
    // is folded.
    std::string states;
    for (const TUniControl* block : blocks) states += Contains(block->hint(), " expanded-") ? '-' : 'o';
    return states;
  }

  // Borrowed from the form, in the order of the AddSection() calls.
  std::vector<TUniControl*> blocks;
};

// The group is the run of consecutive numbers around the header: lab01 to lab03 belong together,
// the missing 04 cuts off lab05, and labXY stands alone.
TEST_F(Accordion, OpeningASectionFoldsTheRestOfItsGroup) {
  auto& first = AddSection("lab01");
  auto& second = AddSection("lab02", " off-40");
  AddSection("lab03");
  AddSection("lab05");
  auto& loner = AddSection("labXY");
  Render();

  // All sections start open, and folding one leaves the others as they are.
  session.Click(second);
  EXPECT_EQ(Sections(), "o-ooo");
  // The number behind "off-" in the header becomes the height of the folded block.
  EXPECT_EQ(blocks[1]->hint(), "[[hr-childs:xs-1 expanded-40]]");
  session.Click(loner);
  session.Click(loner);
  EXPECT_EQ(Sections(), "o-ooo");
  // Opening is what folds the rest of the group, and the option goes from the hint without a
  // trace.
  session.Click(second);
  EXPECT_EQ(Sections(), "-o-oo");
  EXPECT_EQ(blocks[1]->hint(), "[[hr-childs:xs-1]]");
  EXPECT_THAT(first.caption(), HasSubstr("fa-angle-down"));
  EXPECT_THAT(second.caption(), HasSubstr("fa-angle-up"));
}

TEST_F(Accordion, TheIconOutlivesLaterPasses) {
  auto& header = AddSection("head", "|icons:fas-plus fas-minus");
  Render();
  // Of the two icons the first is for a folded section and the second for an open one.
  EXPECT_THAT(header.caption(), HasSubstr("fa-minus"));
  session.Click(header);
  Render();
  EXPECT_THAT(header.caption(), HasSubstr("fa-plus"));
  session.Click(header);
  // Read straight after the click, so the handler itself must change the caption, not a later
  // pass.
  EXPECT_THAT(header.caption(), HasSubstr("fa-minus"));
}

// The icon changes inside a cut caption, which stays a cut one: the whole text comes back on a desktop.
TEST_F(Accordion, ACutHeaderKeepsItsWholeText) {
  auto& header = AddSection("head", "|append|caption-dots:mobile-v-4");
  header.set_caption("Invoices");
  LayOut(390, 700);
  Render();
  EXPECT_THAT(header.caption(), HasSubstr("fa-angle-up"));
  EXPECT_THAT(header.caption(), HasSubstr(">Invo...<"));
  session.Click(header);
  EXPECT_THAT(header.caption(), HasSubstr("fa-angle-down"));
  EXPECT_THAT(header.caption(), HasSubstr(">Invo...<"));
  // No Render() follows, so the layout pass has to restore the text by itself and keep the icon of
  // the folded state.
  LayOut();
  EXPECT_THAT(header.caption(), HasSubstr("fa-angle-down"));
  EXPECT_THAT(header.caption(), HasSubstr(">Invoices<"));
}

TEST_F(Accordion, StartsFoldedOnPhonesOnlyAndOnce) {
  AddSection("desk", " collapsed");
  Render();
  // The first section was rendered before the phone was held, so it has had its start and must
  // stay open.
  HoldPhone(true);
  auto& header = AddSection("phone", " collapsed off-40");
  // Two passes, because a second one that folded again could turn the state back.
  Render(2);
  EXPECT_EQ(Sections(), "o-");
  EXPECT_THAT(header.caption(), HasSubstr("fa-angle-down"));
}

TEST_F(Accordion, WorksWithoutIconsAndSurvivesAMissingTarget) {
  auto& plain = AddSection("plain", "|icons:off");
  plain.set_caption("Text");
  auto& lost = Add<TUniLabel>({.hint = "[[collapse:nowhere]]"});
  Render();
  // Taken after the first pass, which may still rewrite the hint; neither the next pass nor the
  // click may touch it.
  const std::string settled = plain.hint();
  Render();
  session.Click(plain);
  session.Click(lost);

  EXPECT_EQ(Sections(), "-");
  EXPECT_EQ(plain.hint(), settled);
  EXPECT_EQ(plain.caption(), "Text");
  EXPECT_TRUE(plain.HasCls("zk-cursor-pointer"));
}

// A tile of three numbered sections, each a header's block and a body that holds one more block.
class AccordionTile : public Accordion {
 protected:
  // The members page and tile are initialised before this body runs, so the sections can be added
  // to the tile here.
  AccordionTile() {
    for (int number = 1; number <= 3; ++number) {
      // Section 1 gets zkBlock110, 111 and 112, section 2 starts at 120: in order of number each
      // header comes right before its body.
      const auto block = [number](int part) { return fmt::format("zkBlock1{}{}", number, part); };
      auto& head = Add<TUniContainerPanel>(
          {.name = block(0), .bounds = {0, 0, 340, 32}, .hint = "[[cols:12|noborder-all]]"}, &tile);
      // Consecutive numbers make the three headers one group. The second asks to start folded,
      // which counts on a phone.
      Add<TUniLabel>({.name = fmt::format("lab{:02}", number),
                      .hint = fmt::format("[[collapse:{}{}]]", block(1), number == 2 ? " collapsed" : "")},
                     &head);
      auto& body = Add<TUniContainerPanel>({.name = block(1),
                                            .bounds = {0, 0, 340, 50},
                                            .hint = fmt::format("[[cols:12|{}|noborder-all]]", kOpen)},
                                           &tile);
      Add<TUniContainerPanel>({.name = block(2), .bounds = {0, 0, 340, 24}, .hint = "[[cols:12]]"}, &body);
    }
  }

  // The tile's height, and the space that it leaves below its last section.
  std::pair<int, int> Heights() const {
    // The last child is the body of section 3, so the second value shows a blank left by a wrong
    // sum even when that body is folded.
    const TUniControl& last = *tile.children().back();
    return {tile.height(), tile.height() - last.top() - last.height()};
  }

  static constexpr std::string_view kOpen = "hr-childs:xs-exp sm-exp md-exp";
  TUniControl& page = Add<TUniScrollBox>({.name = "page", .bounds = {0, 0, 1041, 700}});
  TUniControl& tile = Add<TUniContainerPanel>(
      {.name = "zkBlock6", .bounds = {0, 0, 340, 220}, .hint = fmt::format("[[cols:12|{}]]", kOpen)}, &page);
};

// Each body is its block and two gaps high, and the tile is its sections and one gap.
TEST_F(AccordionTile, FollowsItsSectionsInTheSamePass) {
  Render();
  LayOut();
  // A body is 24 + 2 * 15 = 54 high, so three open sections make 96 + 162 + 15 = 273.
  EXPECT_EQ(Heights(), std::pair(3 * 32 + 3 * 54 + 15, 15));
  session.Click(*form.Find<TUniControl>("lab02"));
  EXPECT_EQ(Heights(), std::pair(3 * 32 + 2 * 54 + 15, 15));
  session.Click(*form.Find<TUniControl>("lab02"));
  // Opening section 2 folds 1 and 3, so one body is left: 96 + 54 + 15 = 165. No LayOut() comes
  // between, as the click has to resize the tile itself.
  EXPECT_EQ(Heights(), std::pair(3 * 32 + 54 + 15, 15));
}

TEST_F(AccordionTile, OpensOnAPhoneWithoutABlankBelow) {
  LayOut(390, 844);
  HoldPhone(true);
  Render();
  LayOut(390, 844);
  // The second body was folded by the render pass, and the tile must count two bodies, 219, not
  // the 273 of three.
  EXPECT_EQ(Heights(), std::pair(3 * 32 + 2 * 54 + 15, 15));
}

}  // namespace
}  // namespace korvel
