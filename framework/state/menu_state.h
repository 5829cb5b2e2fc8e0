#pragma once

#include <string>
#include <vector>

namespace korvel {

// One item of the side menu.
struct rgSide_Menu {
  std::string Option;      // The node's HTML text, trimmed: the key by which a click finds the item.
  std::string Table;       // What it opens: a table, "__" and a form name, or both.
  std::string Image;       // Icon classes.
  std::string Permission;  // Index of its first permission entry, as text; empty for none.
  std::string RestrictionField;
  bool Hidden = false;
  bool AskNew = false;
  bool GenID = false;
  bool Modal = false;
  bool CloseBtn = false;
  bool NotShow = false;
  bool Master = false;  // Opening asks for the administrator password.
};

struct MenuState {
  // The five menu definitions, one line for each item.
  std::vector<std::string> varA_MenuBasics;
  std::vector<std::string> varA_MenuMovement;
  std::vector<std::string> varA_MenuReport;
  std::vector<std::string> varA_MenuTools;
  std::vector<std::string> varA_MenuOptions;

  std::vector<std::string> varA_MenuBasicsPermissions;
  std::vector<std::string> varA_MenuMovementPermissions;
  std::vector<std::string> varA_MenuReportPermissions;
  std::vector<std::string> varA_MenuToolsPermissions;
  std::vector<std::string> varA_MenuOptionsPermissions;

  // The menu as built. Element 0 of both is unused, and the counts are the next free indexes.
  std::vector<rgSide_Menu> varA_FSideMenu;
  std::vector<std::string> varA_FSideMenuPermissions;
  int varI_NumMenu = 0;
  int varI_NumMenuPermissions = 0;

  // The group being built, and the item being opened.
  std::string varC_MenuGroup;
  std::string varC_SelectedItem_FSideMenu;
};

}  // namespace korvel
