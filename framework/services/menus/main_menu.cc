/*
 * Rebuilds the session's side menu from the menu definitions. For each row of a table, a routine
 * writes text lines and permissions into the session state, and a MenuBuilder turns them into tree
 * nodes, item records and permission entries. Lines and permissions are tied together by line
 * number, so both arrays must come from the same run of the routine. The search filter works on
 * the finished tree and leaves the records alone.
 */
#include "framework/services/menus/main_menu.h"

#include <fmt/core.h>

#include "framework/services/dm_zk.h"
#include "framework/services/menus/menu_definitions.h"
#include "framework/services/menus/menu_parser.h"
#include "framework/state/state.h"
#include "platform/base/escape.h"

namespace korvel {
namespace {

// Pointers to members let one constant table serve every session: zk_BuildMainMenu applies them to
// the current session's state. The order of the rows is the order of the menus in the tree.
constexpr struct {
  void (*define)();
  std::string_view InterfaceTexts::*caption;
  std::vector<std::string> MenuState::*lines;
  std::vector<std::string> MenuState::*permissions;
} kMenus[] = {
    {zk_BuildMenuBasics, &InterfaceTexts::MNU_BASICS, &MenuState::varA_MenuBasics,
     &MenuState::varA_MenuBasicsPermissions},
    {zk_BuildMenuMovement, &InterfaceTexts::MNU_MOVEMENT, &MenuState::varA_MenuMovement,
     &MenuState::varA_MenuMovementPermissions},
    {zk_BuildMenuReport, &InterfaceTexts::MNU_REPORT, &MenuState::varA_MenuReport,
     &MenuState::varA_MenuReportPermissions},
    {zk_BuildMenuTools, &InterfaceTexts::MNU_TOOLS, &MenuState::varA_MenuTools,
     &MenuState::varA_MenuToolsPermissions},
    {zk_BuildMenuOptions, &InterfaceTexts::MNU_OTHERS, &MenuState::varA_MenuOptions,
     &MenuState::varA_MenuOptionsPermissions},
};

bool HasTarget(std::string_view line) {
  return Contains(line, "|") || Contains(line, "frm:") || Contains(line, "tbl:");
}

// Adds the entries of the item at that line to the session's list, and notes the first one in the item.
void CollectPermissions(rgSide_Menu& item, size_t line_index, std::span<const std::string> permissions) {
  MenuState& menu = State();
  const std::string prefix = fmt::format("{}.", line_index);
  for (size_t i = 1; i < permissions.size(); ++i) {
    if (!permissions[i].starts_with(prefix)) continue;
    // This is the position in the menu's own permissions array, not in the session's list, which
    // gathers the entries of several menus.
    if (item.Permission.empty()) item.Permission = std::to_string(i);
    menu.varA_FSideMenuPermissions.push_back(fmt::format("{}<|>{}<|>{}<|>{}<|>{}", menu.varC_MenuGroup,
                                                         item.Option, Trim(item.Table),
                                                         Trim(item.RestrictionField), permissions[i]));
    ++menu.varI_NumMenuPermissions;
  }
}

}  // namespace

// An item hangs one depth below its group: a group of level 2 is a node of depth 1, and its items
// have depth 2. With no group open, items become top nodes.
void MenuBuilder::zk_AddMenuItems(std::span<const std::string> lines,
                                  std::span<const std::string> permissions) {
  // Forgets the deeper nodes of the previous definition but keeps the top one, so lines that begin
  // at level 2 continue under the last top node.
  newest_ = {newest_.front()};
  int group_level = kItemLevel;
  for (size_t index = 1; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    const int level = MenuLevelOf(line);
    // Must come before the test for items, since "-1" has no leading bracket and would count as
    // level 0.
    if (line == kSeparatorLine) {
      group_level = kItemLevel;
    } else if (level == kTitleLevel) {
      AddTitle(line);
      group_level = kItemLevel;
    } else if (level == kItemLevel) {
      AddItem(line, index, group_level, permissions);
    } else {
      // A group that has a target is also an item of the group before it.
      if (group_level != kItemLevel && HasTarget(line)) AddItem(line, index, group_level, permissions);
      // newest_ has no place for deeper levels. Their items get no node either, though AddItem
      // still records them.
      if (level <= kDeepestGroupLevel) AddNode(level - 1, GroupNodeText(line));
      group_level = level;
    }
  }
}

// A null parent stands for the top of the tree, as depth 0 shows.
TUniTreeNode& MenuBuilder::AddNode(int depth, std::string_view text) {
  return *(newest_[depth] = &tree_.AddChild(depth > 0 ? newest_[depth - 1] : nullptr, text));
}

void MenuBuilder::AddTitle(std::string_view line) {
  TUniTreeNode& title = AddNode(0, GroupNodeText(line));
  title.tag = kTitleLevel;
  title.set_enabled(false);
}

void MenuBuilder::AddItem(std::string_view line, size_t index, int group_level,
                          std::span<const std::string> permissions) {
  rgSide_Menu item = ParseMenuItem(line);
  // Runs before the NotShow test, so an item that is not shown still adds its permissions to the
  // session's list. It also fills item.Permission, which has to happen before the record is moved
  // away.
  CollectPermissions(item, index, permissions);
  State().varB_Yes = !item.NotShow;
  if (item.NotShow) return;
  if (group_level <= kDeepestGroupLevel) AddNode(group_level, item.Option);
  State().varA_FSideMenu.push_back(std::move(item));
  ++State().varI_NumMenu;
}

void FilterMenu(TUniTreeMenu& tree, std::string_view search) {
  if (search.empty()) return;
  const std::string sought = LowerCase(search);
  for (const auto& node : tree.items()) {
    node->set_visible(Contains(LowerCase(node->text()), sought));
    node->set_expanded(true);
  }
}

void tdm_zk::zk_BuildMainMenu(std::string_view pSearch, TUniTreeMenu& pTreeMenu) {
  SessionState& state = State();
  state.varA_FSideMenu.assign(1, {});
  state.varA_FSideMenuPermissions.assign(1, {});
  // Element 0 of both lists is a blank record, so the counters start at 1 and then keep step with
  // the lists' sizes.
  state.varI_NumMenu = state.varI_NumMenuPermissions = 1;
  pTreeMenu.Clear();

  MenuBuilder builder(pTreeMenu);
  for (const auto& menu : kMenus) {
    menu.define();
    // Set before the items are added, because CollectPermissions writes it into each entry.
    state.varC_MenuGroup = LowerCase(state.*menu.caption);
    try {
      builder.zk_AddMenuItems(state.*menu.lines, state.*menu.permissions);
    } catch (const std::exception& error) {
      // A menu that fails keeps the nodes it has added so far, and the loop goes on with the next
      // menu.
      zk_ShowSweetAlertError("zkBuildMainMenu<br><br>" + EscapeHtml(error.what()));
    }
  }
  FilterMenu(pTreeMenu, pSearch);
}

}  // namespace korvel
