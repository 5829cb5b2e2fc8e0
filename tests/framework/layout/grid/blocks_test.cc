/*
 * Places numbered blocks on a page 1041 wide and checks the rectangles, tags and hints that the
 * pass leaves in the controls. A test adds blocks through Block(), calls LayOut() and reads them
 * back; a later LayOut() starts from what the one before wrote, hints included. With twelve
 * columns and gaps of 15, cols:4 takes (1041 - 15) / 3 = 342 less one gap, which is 327, and
 * cols:6 takes 513 - 15 = 498.
 */
#include "tests/framework/layout/layout_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Blocks : public LayoutTest {
 protected:
  // The width of 10 is a placeholder that placement replaces, so a block still 10 wide was not
  // placed. Without a parent the block goes onto the page.
  TUniControl& Block(int number, std::string_view hint, int height = 50, TUniControl* parent = nullptr) {
    const std::string name = fmt::format("zkBlock{}", number);
    return Add<TUniContainerPanel>({.name = name, .bounds = {0, 0, 10, height}, .hint = hint},
                                   parent ? parent : &page);
  }

  // Built after the base class has added its label, so the page is not the form's first component,
  // which the pass would skip.
  TUniControl& page = Add<TUniScrollBox>({.name = "page", .bounds = {0, 0, 1041, 700}});
};

// The numbers decide the places, not the order of creation: 3, 10, 20, 100, 5000. Block 10 spans
// no columns and takes no room, so 20 still stands second. The next row starts at 15 + 60 + 15 =
// 90: the row's last block counts there, not the taller 20.
TEST_F(Blocks, FlowIntoRowsByNumber) {
  auto& fourth = Block(5000, "[[cols:4]]");
  auto& second = Block(20, "[[cols:4]]", 90);
  auto& first = Block(3, "[[cols:4]]");
  auto& empty = Block(10, "[[cols:xs-0 sm-0 md-0]]");
  auto& third = Block(100, "[[cols:4]]", 60);
  auto& beyond = Block(5001, "[[cols:4]]");
  auto& padded = Add<TUniPanel>({.name = "zkBlock07", .hint = "[[cols:4]]"}, &page);
  LayOut();
  EXPECT_EQ(first.bounds(), (Rect{15, 15, 327, 50}));
  EXPECT_EQ(empty.width(), 0);
  EXPECT_EQ(second.bounds(), (Rect{357, 15, 327, 90}));
  EXPECT_EQ(third.bounds(), (Rect{699, 15, 327, 60}));
  EXPECT_EQ(fourth.bounds(), (Rect{15, 90, 327, 50}));
  // The tag holds the span of a placed block, so 0 shows that 5001 and the number with a leading
  // zero were passed over.
  EXPECT_EQ(beyond.tag() + padded.tag(), 0);
}

// In a parent 1041 wide with gaps of 15, a row's last block without a right gap ends at the parent's edge and
// no further, whatever ended the row, and the blocks before it keep their places; only one in the same row
// gives up room to a block with a width of its own.
TEST_F(Blocks, WithoutARightGapTheLastOneEndsAtTheEdge) {
  // In the second case a width of 300 that ends at 1041 starts at 741, and the block before it
  // fills up to one gap less: 741 - 15 - 15 = 711. In the third, 4 + 4 + 6 columns exceed 12, so
  // the row ends after two blocks and the second stretches from 357 by 684.
  const struct {
    std::string_view name;
    std::vector<std::string_view> hints;
    std::vector<Rect> bounds;
  } cases[] = {
      {"two halves",
       {"[[cols:6]]", "[[cols:6|noborder-right]]", "[[cols:12|noborder-all]]"},
       {{15, 15, 498, 50}, {528, 15, 513, 50}, {0, 65, 1041, 50}}},
      {"a width of its own",
       {"[[cols:6]]", "[[cols:6|noborder-right|width:300]]"},
       {{15, 15, 711, 50}, {741, 15, 300, 50}}},
      {"a row that the next block does not fit",
       {"[[cols:4]]", "[[cols:4|noborder-right]]", "[[cols:6]]"},
       {{15, 15, 327, 50}, {357, 15, 684, 50}, {15, 80, 498, 50}}},
      {"a whole row", {"[[cols:12|noborder-right]]"}, {{15, 15, 1026, 50}}},
      {"a width of its own alone in its row",
       {"[[cols:12]]", "[[cols:12|noborder-right|width:300]]"},
       {{15, 15, 1011, 50}, {741, 80, 300, 50}}},
      {"a row without either outer gap",
       {"[[cols:6|noborder-left]]", "[[cols:6|noborder-right]]"},
       {{0, 15, 513, 50}, {528, 15, 513, 50}}},
  };
  for (const auto& [name, hints, bounds] : cases) {
    std::vector<TUniControl*> blocks;
    for (const std::string_view hint : hints)
      blocks.push_back(&Block(static_cast<int>(blocks.size()) + 1, hint));
    LayOut();
    for (size_t index = 0; index < blocks.size(); ++index) {
      EXPECT_EQ(blocks[index]->bounds(), bounds[index]) << name << ", block " << index + 1;
    }
    // The next case numbers its blocks from 1 again and needs the page empty.
    for (TUniControl* block : blocks) block->Free();
  }
}

// Inside a width of 498 a half is 241 - 15 = 226, so the right one starts at 15 + 226 + 15 = 256.
// The height is 15 + 200 + 15 + 50 + 15 = 295, and the neighbour still lands in the outer row.
TEST_F(Blocks, NestedRowsMakeTheHeightAndLeaveTheOuterRowOpen) {
  auto& outer = Block(1, "[[cols:6|hr-childs:md-exp]]", 40);
  Block(2, "[[cols:6]]", 100, &outer);
  auto& right = Block(3, "[[cols:6]]", 200, &outer);
  auto& below = Block(4, "[[cols:6]]", 50, &outer);
  auto& neighbour = Block(5, "[[cols:6]]");
  LayOut(1000);
  EXPECT_EQ(outer.height(), 295);
  EXPECT_EQ(right.bounds(), (Rect{256, 15, 226, 200}));
  EXPECT_EQ(below.top(), 230);
  EXPECT_EQ(neighbour.bounds(), (Rect{528, 15, 498, 50}));

  // The window is too narrow for md-exp, so the block returns to its own height; the hint keeps
  // both that and the sum.
  LayOut(200);
  EXPECT_EQ(outer.height(), 40);
  EXPECT_THAT(outer.hint(), HasSubstr("|hr-sumchild:40=295]]"));

  // A height behind "expanded-" outranks the sum of 295.
  outer.set_hint(zk_SetCmdValue(" expanded-400", "hr-childs:", outer.hint(), true));
  LayOut();
  EXPECT_EQ(outer.height(), 400);
  EXPECT_TRUE(outer.HasCls("zk-scrollbar-hidden"));
}

TEST_F(Blocks, AChildWithoutANumberEndsThePlacement) {
  auto& outer = Block(1, "[[cols:6|hr-childs:]]");
  Add<TUniPanel>({.name = "zkBlockOdd"}, &outer);
  LayOut();
  EXPECT_THAT(session.Commands("message"), ElementsAre(testing::StartsWith("zkBlocks( 2 ): ")));
  // The error came before the parent got its place, so it keeps the placeholder width.
  EXPECT_EQ(outer.width(), 10);
}

TEST_F(Blocks, AHiddenOneGivesUpItsPlaceAndComesBack) {
  auto& hidden = Block(1, "[[cols:12|hide:mobile disable]]", 80);
  auto& next = Block(2, "[[cols:12]]");
  LayOut(390);
  EXPECT_FALSE(hidden.visible() || hidden.enabled());
  EXPECT_EQ(next.top(), 15);
  LayOut(1280);
  EXPECT_TRUE(hidden.visible() && hidden.enabled());
  EXPECT_EQ(hidden.height(), 80);
  // 15 + 80 + 15: the height from before the hiding counts again.
  EXPECT_EQ(next.top(), 110);
}

TEST_F(Blocks, TheLayoutFileServesAllBlocksOnce) {
  // Sections match in either case, and a command may come with or without its brackets. Block 1
  // shows that the file outranks a hint, block 2 that a block without a section keeps its own.
  session.root.Write("files/zk-forms/mainform.ini", "[zkBlock1]\ncmd=cols:6\n[ZKBLOCK3]\ncmd=[[ cols:2 ]]\n");
  form.set_hint("[[cls:page]]");
  auto& first = Block(1, "[[cols:12]]");
  auto& second = Block(2, "[[cols:4]]");
  auto& third = Block(3, "");
  LayOut();
  EXPECT_THAT((std::array{first.tag(), second.tag(), third.tag()}), ElementsAre(6, 4, 2));

  // The mark that the first pass left in the form's hint keeps the file from being applied again,
  // so a hint set later holds.
  first.set_hint("[[cols:1]]");
  LayOut();
  EXPECT_EQ(first.tag(), 1);
  EXPECT_EQ(form.hint(), "[[zkfrmloaded:|cls:page]]");
}

TEST_F(Blocks, SettledHintsStayAndNothingMoreIsSent) {
  int number = 0;
  for (const std::string_view hint :
       {"", "plain text", "tip [[cols:6]]", "[[cols:0]]", "[[cols:]]", "[[cols:wide]]", "[[cols:md-]]",
        "[[hide:desktop|hr:md-(parent/3)]]", "[[hr-childs:md-exp]]", "[[width:400 fix |center:parent x]]"})
    Block(++number, hint);
  const auto hints = [this] {
    std::vector<std::string> all;
    for (const TUniControl* block : page.children()) all.push_back(block->hint());
    return all;
  };
  // Some hints may be rewritten at first; what counts is that they stop changing.
  for (int pass = 0; pass < 3; ++pass) LayOut();
  const std::vector<std::string> settled = hints();
  // Empties the queue of changes, so that "{}" below speaks for the last pass alone.
  session.Send();
  LayOut();
  EXPECT_EQ(hints(), settled);
  EXPECT_EQ(session.Send(), "{}");
}

TEST_F(Blocks, ThousandsOfChildrenAreFine) {
  auto& outer = Block(1, "[[cols:12|hr-childs:md-exp]]");
  for (int number = 2; number <= 2101; ++number) Block(number, "[[cols:12]]", 5, &outer);
  LayOut();
  // Each child takes 5 + 15 = 20, and one more gap closes the column.
  EXPECT_EQ(outer.height(), 2100 * 20 + 15);
  EXPECT_EQ(outer.children().back()->top(), 2099 * 20 + 15);
  EXPECT_THAT(session.Commands("message"), IsEmpty());
}

}  // namespace
}  // namespace korvel
