/*
 * Renders Bootstrap tab bars into a label from the pages of a page control and checks which
 * buttons, classes and links come out. The fixture owns both controls. Each test sets up the
 * pages, then passes a hint to Actions, which renders the form and boils the label's caption down
 * to a short list of button targets. Tests that care about the markup read the caption afterwards,
 * so they depend on the last render.
 */
#include <fmt/core.h>

#include "platform/ui/page_control.h"
#include "tests/support/form_test.h"

namespace korvel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr std::string_view kTabs = "[[bstabs: pgc:pg]]";
constexpr std::string_view kPills = "[[bspills: cls:btn-sm pgc:pg]]";
constexpr std::string_view kCardTabs = "[[bscardtabs_x__pg]]";

class TabBars : public FormTest {
 protected:
  // Frees the old pages first, so that the names start again at tab0 and the number in an action
  // is the index of its page.
  void SetPageCount(int count) {
    for (TUniTabSheet* page : pages.Pages()) page->Free();
    for (int index = 0; index < count; ++index) {
      Add<TUniTabSheet>({.name = fmt::format("tab{}", index), .caption = "Page"}, &pages);
    }
  }

  // What the bar's buttons ask for, in their order.
  std::string Actions(std::string_view hint) {
    bar.set_hint(hint);
    Render();
    std::string actions;
    // Each step moves on to just after the next "'tab=" and reads up to the closing quote.
    // Dropping "Tab" turns 'tab=Tab2' into 2, while targets such as Right keep their word.
    for (std::string_view rest = bar.caption(); !(rest = After(rest, "'tab=")).empty();) {
      actions += RemoveAll(Before(rest, "'"), "Tab") + " ";
    }
    return std::string(Trim(actions));
  }

  // The odd tag is there to be overwritten: a bar that takes over this control leaves 0 in it.
  TUniPageControl& pages = Add<TUniPageControl>({.name = "pg", .tag = -999});
  TUniLabel& bar = Add<TUniLabel>({.caption = "Design"});
};

// The window is seven pages wide and slides back rather than run past the end: a start of INT_MAX
// with ten pages shows 3 to 9. Four pages fit whole, so a start of 2 still shows page 0. Card tabs
// get the same window without arrows.
TEST_F(TabBars, ShowAWindowOfThePages) {
  const struct {
    std::string_view hint;
    int pages, start;
    std::string_view actions;
  } cases[] = {
      {kTabs, 10, 0, "0 1 2 3 4 5 6 Right"},
      {kTabs, 10, 1, "Left 1 2 3 4 5 6 7 Right"},
      {kTabs, 10, INT_MAX, "Left 3 4 5 6 7 8 9"},
      {kTabs, 4, 2, "0 1 2 3"},
      {kTabs, 0, 0, ""},
      {kCardTabs, 10, 5, "3 4 5 6 7 8 9"},
      {kPills, 8, 0, "0 1 2 3 4 5 6 _closeAlls Right"},
      {kPills, 2, 0, "0 1"},
      {"[[bspills: pgc:pg closeall:off]]", 4, 0, "0 1 2 3"},
  };
  for (const auto& [hint, count, start, actions] : cases) {
    SetPageCount(count);
    State().varI_TabIni = start;
    EXPECT_EQ(Actions(hint), actions) << hint << " from " << start;
    // The start is limited for drawing only; the state keeps the number it was given, even
    // INT_MAX.
    EXPECT_EQ(State().varI_TabIni, start);
  }
}

TEST_F(TabBars, NarrowOnPhones) {
  SetPageCount(3);
  HoldPhone(true);
  EXPECT_EQ(Actions(kPills), "0 1 Right");
  // With false the pills show all three pages again, while the other two bars still stop after
  // two.
  HoldPhone(false);
  EXPECT_EQ(Actions(kPills), "0 1 2 _closeAlls");
  EXPECT_EQ(Actions(kTabs), "0 1 Right");
  EXPECT_EQ(Actions(kCardTabs), "0 1");
}

TEST_F(TabBars, AHiddenPageTakesNoArrowWithIt) {
  SetPageCount(10);
  // Page 6 is the last of the window from 0. Hiding it leaves six buttons: page 7 does not move
  // up, and Right still stands because more pages follow.
  pages.Pages()[6]->set_tab_visible(false);
  EXPECT_EQ(Actions(kTabs), "0 1 2 3 4 5 Right");
}

TEST_F(TabBars, TakeOverFromThePageControl) {
  SetPageCount(3);
  pages.set_active_page(*pages.Pages()[2]);
  // Neither a page control that is not found nor this longer card tabs hint may touch the label's
  // caption.
  Actions("[[bstabs: pgc:missing]]");
  Actions("[[bscardtabs_x__pg|more]]");
  EXPECT_EQ(bar.caption(), "Design");

  Actions(kTabs);
  EXPECT_FALSE(pages.tab_bar_visible());
  EXPECT_EQ(pages.hint(), "pg tb_ini:2 tb_end:1");
  EXPECT_EQ(pages.tag(), 0);
  EXPECT_THAT(bar.caption(),
              HasSubstr(R"(onclick="ajaxRequest( MainForm.htmlFrame, 'bstabs' , ['bstabs=tab2', 'tab=Tab2', )"
                        R"('form=MainForm', 'pgcontrol=pg'] );" role="tab" )"
                        R"(aria-controls="custom-content-below-home" aria-selected="true">Page</a></li>)"));
}

TEST_F(TabBars, OnlyAnActiveClosablePillHasACloseLink) {
  SetPageCount(2);
  TUniTabSheet& second = *pages.Pages()[1];
  pages.set_active_page(second);
  pages.Pages()[0]->set_enabled(false);
  // Both active classes match the second page, and the one that names the tab wins: its button
  // gets b, not a.
  EXPECT_EQ(Actions("[[bspills: cls:btn-sm pgc:pg cls-active:a cls-tab2-active:b]]"), "0 1 _close");
  EXPECT_THAT(bar.caption(),
              AllOf(HasSubstr(R"(disabled = "disable" class="btn btn-sm ButtonThemeInactive")"),
                    HasSubstr(R"(class="btn btn-sm b")")));
  EXPECT_EQ(bar.left() + bar.width(), form.width());

  // The page's own hint turns its close link off, although the page is still the active one.
  second.set_hint("[[closebtn:false]]");
  EXPECT_EQ(Actions(kPills), "0 1");
}

}  // namespace
}  // namespace korvel
