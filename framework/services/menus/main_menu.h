#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "framework/services/menus/menu_lines.h"
#include "platform/ui/menus.h"

namespace korvel {

// Turns menu definitions into nodes of a tree, and into the session's side-menu records and permissions.
// It adds to what is there, so an application can follow zk_BuildMainMenu with menus of its own.
class MenuBuilder {
 public:
  explicit MenuBuilder(TUniTreeMenu& tree) : tree_(tree) {}

  void zk_AddMenuItems(std::span<const std::string> lines, std::span<const std::string> permissions);

 private:
  TUniTreeNode& AddNode(int depth, std::string_view text);
  void AddTitle(std::string_view line);
  void AddItem(std::string_view line, size_t index, int group_level,
               std::span<const std::string> permissions);

  TUniTreeMenu& tree_;
  // The newest node of each depth.
  std::array<TUniTreeNode*, kDeepestGroupLevel + 1> newest_ = {};
};

// Shows exactly the nodes whose HTML holds the text in any letter case. The empty text changes nothing.
void FilterMenu(TUniTreeMenu& tree, std::string_view search);

}  // namespace korvel
