#include <fmt/core.h>

#include "tests/support/form_test.h"

namespace korvel {
namespace {

using testing::HasSubstr;

class Accordion : public FormTest {
 protected:
  TUniLabel& AddSection(std::string_view header, std::string_view rest = "") {
    const TUniControl& block = *blocks.emplace_back(&Add<TUniContainerPanel>({.hint = "[[hr-childs:xs-1]]"}));
    return Add<TUniLabel>({.name = header, .hint = fmt::format("[[collapse:{}{}]]", block.name(), rest)});
  }

  // A "-" for each folded section, and an "o" for each open one.
  std::string Sections() const {
    std::string states;
    for (const TUniControl* block : blocks) states += Contains(block->hint(), " expanded-") ? '-' : 'o';
    return states;
  }

  std::vector<TUniControl*> blocks;
};

TEST_F(Accordion, OpeningASectionFoldsTheRestOfItsGroup) {
  auto& first = AddSection("lab01");
  auto& second = AddSection("lab02", " off-40");
  AddSection("lab03");
  AddSection("lab05");
  auto& loner = AddSection("labXY");
  Render();

  session.Click(second);
  EXPECT_EQ(Sections(), "o-ooo");
  EXPECT_EQ(blocks[1]->hint(), "[[hr-childs:xs-1 expanded-40]]");
  session.Click(loner);
  session.Click(loner);
  EXPECT_EQ(Sections(), "o-ooo");
  session.Click(second);
  EXPECT_EQ(Sections(), "-o-oo");
  EXPECT_EQ(blocks[1]->hint(), "[[hr-childs:xs-1]]");
  EXPECT_THAT(first.caption(), HasSubstr("fa-angle-down"));
  EXPECT_THAT(second.caption(), HasSubstr("fa-angle-up"));
}

TEST_F(Accordion, TheIconOutlivesLaterPasses) {
  auto& header = AddSection("head", "|icons:fas-plus fas-minus");
  Render();
  EXPECT_THAT(header.caption(), HasSubstr("fa-minus"));
  session.Click(header);
  Render();
  EXPECT_THAT(header.caption(), HasSubstr("fa-plus"));
  session.Click(header);
  EXPECT_THAT(header.caption(), HasSubstr("fa-minus"));
}

TEST_F(Accordion, StartsFoldedOnPhonesOnlyAndOnce) {
  AddSection("desk", " collapsed");
  Render();
  HoldPhone(true);
  auto& header = AddSection("phone", " collapsed off-40");
  Render(2);
  EXPECT_EQ(Sections(), "o-");
  EXPECT_THAT(header.caption(), HasSubstr("fa-angle-down"));
}

TEST_F(Accordion, WorksWithoutIconsAndSurvivesAMissingTarget) {
  auto& plain = AddSection("plain", "|icons:off");
  plain.set_caption("Text");
  auto& lost = Add<TUniLabel>({.hint = "[[collapse:nowhere]]"});
  Render();
  const std::string settled = plain.hint();
  Render();
  session.Click(plain);
  session.Click(lost);

  EXPECT_EQ(Sections(), "-");
  EXPECT_EQ(plain.hint(), settled);
  EXPECT_EQ(plain.caption(), "Text");
  EXPECT_TRUE(plain.HasCls("zk-cursor-pointer"));
}

}  // namespace
}  // namespace korvel
