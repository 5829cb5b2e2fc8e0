// Writes menu definitions: one line of text for each entry, such as "Free Frame ico:fas-dot-circle frm:Free".
// Element 0 of every array is unused, and the arrays grow as needed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// Levels 1 to 4 are groups, which hold the items that follow them.
inline constexpr int kSeparatorLevel = -1;
inline constexpr int kItemLevel = 0;
inline constexpr int kDeepestGroupLevel = 4;
inline constexpr int kTitleLevel = 99;

inline constexpr std::string_view kSeparatorLine = "-1";
// Begins a form name that is an address.
inline constexpr std::string_view kLinkMark = "link:";

struct MenuEntry {
  int level = kItemLevel;
  std::string_view caption = {};
  std::string_view table = {};
  std::string_view field = {};
  std::string_view form = {};
  std::string_view icon = {};
  bool modal = false;
  bool hidden = false;
  bool ask_new = false;
  bool generate_id = false;
  bool close_button = true;
  bool not_shown = false;
  bool master = false;
};

// Writes the entry's line at `next_index` and advances it.
void zk_BuildMenuItem(std::vector<std::string>& menu, int& next_index, const MenuEntry& entry);

// Writes the permissions of the item written last. `rights` is either letters in angle brackets, such as
// "<AIEDM>" for access, insert, edit, delete and master, or the name of one permission.
void zk_AddMenuPermissions(std::vector<std::string>& permissions, int next_menu_index,
                           std::string_view rights, int& next_index);

}  // namespace korvel
