/*
 * Follows menu entries from their text lines to the tree and the session's records. An entry is
 * written as one line with its keys, the parser reads a line back into a record, and the builder
 * turns a list of lines and permissions into nodes. In these lists slot 0 stays empty and
 * numbering starts at 1. The builder also fills the side menu lists in the session state, so a
 * session must exist before a menu is built.
 */
#include <gmock/gmock.h>

#include "framework/services/menus/main_menu.h"
#include "framework/services/menus/menu_parser.h"
#include "framework/text/string_helpers.h"
#include "tests/support/framework_session.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

std::string LineOf(const MenuEntry& entry) {
  std::vector<std::string> lines;
  int next = 1;
  zk_BuildMenuItem(lines, next, entry);
  // Writing starts at next = 1, so the line is in slot 1 and slot 0 is only filler.
  return lines.at(1);
}

TEST(MenuLines, HoldAnEntrysValues) {
  EXPECT_EQ(LineOf({.caption = "Item"}), "Item");
  // A separator drops its caption and is written as "-1" alone.
  EXPECT_EQ(LineOf({.level = kSeparatorLevel, .caption = "Item"}), "-1");
  // One bracket is written for each level. A table without a form goes into "fld:"; with a form,
  // the table moves to "tbl:" and the form takes "fld:". A modal form adds "frm:modal_" before its
  // name.
  EXPECT_EQ(LineOf({.level = 2, .caption = "Caption", .table = "x"}), "]]Caption fld:x");
  EXPECT_EQ(LineOf({.caption = "Caption", .table = "t", .form = "t"}), "Caption tbl:t fld:t");
  EXPECT_EQ(LineOf({.caption = "Caption", .form = "f", .modal = true}), "Caption fld:f frm:modal_f");
}

TEST(MenuLines, ReadBackAsRecords) {
  const rgSide_Menu item = ParseMenuItem(LineOf({.caption = "Sales",
                                                 .table = "vendas",
                                                 .form = "Pedido",
                                                 .icon = "fas-cart",
                                                 .modal = true,
                                                 .hidden = true,
                                                 .ask_new = true,
                                                 .generate_id = true,
                                                 .close_button = false,
                                                 .master = true}));
  EXPECT_EQ(item.Option, R"(<i class="zk-tree-align-icon fas fa-cart"></i><span> Sales  </span>)");
  // Table and form are joined into one name for a modal entry, while the restriction keeps the
  // bare table name.
  EXPECT_EQ(item.Table, "vendas__modal_Pedido");
  EXPECT_EQ(item.RestrictionField, "vendas");
  EXPECT_TRUE(item.Modal && item.Hidden && item.AskNew && item.GenID && item.Master);
  EXPECT_FALSE(item.CloseBtn || item.NotShow);

  EXPECT_EQ(ParseMenuItem("Home ico:fa-home").Image, "fa fa-home");
  // The short form "caption@icon | table" gives the same icon as the "ico:" key.
  EXPECT_EQ(ParseMenuItem("Home@fa-home | homes").Image, "fa fa-home");
  EXPECT_EQ(ParseMenuItem("Home@fa-home | homes").Table, "homes");
  EXPECT_EQ(StripHtmlTags(ParseMenuItem("Plain tbl:t fld:t m: genid:").Option), "Plain");
}

// A group's icon runs to the end of its line; an item's ends at the first blank, where its keys begin.
TEST(MenuLines, GroupIconsKeepAllTheirClasses) {
  EXPECT_EQ(GroupNodeText("]Tools ico:fa-cog fa-spin"),
            R"(<i class="zk-tree-align-icon fa fa-cog fa-spin"></i><span> Tools </span> )");
  // Only blanks at the end are trimmed; the double blank inside stays. "fas-sync" becomes the two
  // classes "fas fa-sync", while a "pi-" icon below is left as written.
  EXPECT_EQ(GroupNodeText("]]Sync ico:fas-sync  fa-spin fa-fw "),
            R"(<i class="zk-tree-align-icon fas fa-sync  fa-spin fa-fw"></i><span> Sync </span> )");
  EXPECT_EQ(GroupNodeText("]Maps ico:pi-map big"),
            R"(<i class="zk-tree-align-icon pi-map big"></i><span> Maps </span> )");
  EXPECT_EQ(ParseMenuItem("Sync ico:fas-sync fa-spin").Image, "fas fa-sync");
  // Only the first dash separates the style from the icon, so the dash inside "dot-circle"
  // survives.
  EXPECT_EQ(ParseMenuItem("Log ico:fas-dot-circle fld:X frm:X").Image, "fas fa-dot-circle");
}

class Menus : public testing::Test {
 protected:
  // The visible nodes' captions, with a "-" for each level of depth.
  std::vector<std::string> Outline() const {
    std::vector<std::string> outline;
    for (const auto& node : tree.items()) {
      std::string line = StripHtmlTags(node->text());
      // Parents count towards the depth even when they are hidden, so a node can appear with a
      // dash and no parent above it.
      for (const TUniTreeNode* above = node->parent(); above; above = above->parent()) line.insert(0, "-");
      if (node->visible()) outline.push_back(line);
    }
    return outline;
  }

  void Build(const std::vector<std::string>& lines, const std::vector<std::string>& permissions = {}) {
    MenuBuilder(tree).zk_AddMenuItems(lines, permissions);
  }

  FrameworkSession session;
  // Opening the session in this initialiser works only because session is declared first.
  TUniTreeMenu& tree = session.Open().Add<TUniTreeMenu>({});
};

TEST_F(Menus, PermissionsFollowTheLanguage) {
  // Entry 8 is written as "7.", one less than its number. Rights letters in angle brackets become
  // words of the current language in a fixed order, so "<MDA>" starts with Access. Text without
  // brackets is written unchanged, and with ltUNDEF the letters give nothing.
  const auto written = [](TZKLanguagesType language, std::string_view rights) {
    State().varLT_Lang = language;
    std::vector<std::string> permissions = {""};
    int next = 1;
    zk_AddMenuPermissions(permissions, 8, rights, next);
    return permissions;
  };
  EXPECT_THAT(written(lten_US, "<MDA>"), ElementsAre("", "7.Access", "7.Delete", "7.ZKMaster"));
  EXPECT_THAT(written(ltde_DE, "<I>"), ElementsAre("", "7.Kataster"));
  EXPECT_THAT(written(ltUNDEF, "<A>"), ElementsAre(""));
  EXPECT_THAT(written(lten_US, "Relatorios.Vendas"), ElementsAre("", "7.Relatorios.Vendas"));
}

TEST_F(Menus, GroupsNestAndSeparatorsAndTitlesEndThem) {
  // The number of brackets sets the depth. "-1" closes the open groups, so "top" lands at the
  // root, and the line with 99 brackets makes a title there that closes them too.
  Build({"", "]A", "a [1]", "]]B", "]]]C", "c", "secret notshow:", "-1", "top",
         std::string(99, ']') + "Title", "under", "]", "nameless"});
  EXPECT_THAT(Outline(),
              ElementsAre("A", "-a [1]", "-B", "--C", "---c", "top", "Title", "under", "", "-nameless"));
  // Index 6 is the title, which shows that the "notshow:" line got no node at all. The 5 records
  // are the items a [1], c, top, under and nameless; groups and titles add none.
  EXPECT_FALSE(tree.items()[6]->enabled());
  EXPECT_EQ(State().varA_FSideMenu.size(), 5u);
}

TEST_F(Menus, AnItemGetsItsOwnPermissionsAloneInAMenuOfAnyLength) {
  std::vector<std::string> lines;
  // zk_BuildMenuItem advances next itself, so the loop has no step of its own.
  for (int next = 1; next <= 300;) zk_BuildMenuItem(lines, next, {.caption = "Item"});
  // "2." is also the end of "12.", so a loose search would give entry 2 the rights of entry 12.
  Build(lines, {"", "2.Access", "12.Delete"});
  EXPECT_EQ(tree.items().size(), 300u);
  EXPECT_THAT(State().varA_FSideMenuPermissions, ElementsAre(EndsWith(">2.Access"), EndsWith(">12.Delete")));
}

TEST_F(Menus, TheBuiltInMenuIsRebuiltAndSearched) {
  // A page never gets the user part of an address.
  const std::string address = "https://video.example/%40korvel?list=" + std::string(200, 'x');
  session.root.SetSetting("training_video_url", "https://guide:Zq7@" + address.substr(8));
  State().varLT_Lang = lten_US;
  State().MNU_BASICS = "BASICS";
  State().MNU_OTHERS_TRAINNING = "Training demo";
  dm_zk()->zk_BuildMainMenu("", tree);
  // The second build replaces the first instead of adding to it. The search ignores case and hides
  // nodes without removing them: 31 remain in the tree while four are visible.
  dm_zk()->zk_BuildMainMenu("dEmo", tree);

  EXPECT_THAT(Outline(), ElementsAre("-MEGA DEMO", "--Form DEMO", "--Form Modal DEMO", "--Training demo"));
  EXPECT_EQ(tree.items().size(), 31u);
  EXPECT_THAT(State().varA_FSideMenu,
              testing::Contains(testing::Field(&rgSide_Menu::Table, "__link:" + address)));
  EXPECT_THAT(
      State().varA_FSideMenuPermissions,
      ElementsAre("", testing::MatchesRegex(R"(basics<\|>.*<\|>__ZKRacing<\|>ZKRacing<\|>20\.Access)")));
}

}  // namespace
}  // namespace korvel
