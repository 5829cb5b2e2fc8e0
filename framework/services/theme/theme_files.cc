#include "framework/services/theme/theme_files.h"

#include <fmt/core.h>

#include <span>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/file.h"
#include "platform/base/ini.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

struct ThemeKey {
  std::string_view name;
  std::string_view fallback;
  std::string ThemeValues::*field;
};

constexpr ThemeKey kColorKeys[] = {
    {"menu_color", "$00373737", &ThemeValues::CONFIG_LAYOUT_MENU_COLOR},
    {"menufont_color", "$00FDFFFF", &ThemeValues::CONFIG_LAYOUT_MENUFONT_COLOR},
    {"menu_logo_color_bg", "$00373737", &ThemeValues::CONFIG_LAYOUT_MENU_LOGO_BG_COLOR},
    {"menu_logo_color_font", "$00ADB3B8", &ThemeValues::CONFIG_LAYOUT_MENU_LOGO_FONT_COLOR},
    {"login_color", "$00373737", &ThemeValues::CONFIG_LAYOUT_LOGIN_COLOR},
    {"label_color", "$00000000", &ThemeValues::CONFIG_LAYOUT_LABEL_COLOR},
    {"button_color", "$00363636", &ThemeValues::CONFIG_LAYOUT_BUTTON_COLOR},
    {"button_color_crud", "$00363636", &ThemeValues::CONFIG_LAYOUT_BUTTON_COLOR_CRUD},
    {"button_color_hover", "$00303030", &ThemeValues::CONFIG_LAYOUT_BUTTON_COLOR_HOVER},
    {"button_color_crud_hover", "$00303030", &ThemeValues::CONFIG_LAYOUT_BUTTON_COLOR_CRUD_HOVER},
    {"edit_focus_color", "$00FFFFE0", &ThemeValues::CONFIG_LAYOUT_EDIT_FOCUS_COLOR},
    {"edit_color", "$00FFFFFF", &ThemeValues::CONFIG_LAYOUT_EDIT_COLOR},
    {"edit_font_color", "$00000000", &ThemeValues::CONFIG_LAYOUT_EDIT_FONT_COLOR},
    {"edit_color_readonly", "$00D0D0D0", &ThemeValues::CONFIG_LAYOUT_EDIT_COLOR_READONLY},
    {"edit_font_color_readonly", "$00000000", &ThemeValues::CONFIG_LAYOUT_EDIT_FONT_COLOR_READONLY},
    {"edit_color_trigger", "$00FFFFFF", &ThemeValues::CONFIG_LAYOUT_EDIT_COLOR_TRIGGER},
    {"edit_font_color_trigger", "$00d0d0d0", &ThemeValues::CONFIG_LAYOUT_EDIT_FONT_COLOR_TRIGGER},
    {"grid_sel_color", "$00FFFFE0", &ThemeValues::CONFIG_LAYOUT_GRID_SEL_COLOR},
    {"grid_title_bg", "$00e8e3de", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_BG},
    {"grid_title_color", "$00919191", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_COLOR},
    {"grid_title_bg_over", "$00e8e3de", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_BG_OVER},
    {"grid_title_color_over", "$00919191", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_COLOR_OVER},
    {"grid_title_color_icon", "$00919191", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_COLOR_ICON},
    {"edlkp_color", "$00B5E4FF", &ThemeValues::CONFIG_LAYOUT_EDLKP_COLOR},
    {"edlkp_font_color", "$00000000", &ThemeValues::CONFIG_LAYOUT_EDLKP_FONT_COLOR},
    {"bg_color", "$00EAEAEA", &ThemeValues::CONFIG_LAYOUT_BG_COLOR},
    {"link_color", "$0051B5F7", &ThemeValues::CONFIG_LAYOUT_LINK_COLOR},
    {"linkhover_color", "$0051B5F7", &ThemeValues::CONFIG_LAYOUT_LINKHOVER_COLOR},
};

constexpr ThemeKey kLayoutKeys[] = {
    {"round_form", "ON", &ThemeValues::CONFIG_LAYOUT_ROUND_FORM},
    {"round_edit", "ON", &ThemeValues::CONFIG_LAYOUT_ROUND_EDIT},
    {"round_edit_factor", "4", &ThemeValues::CONFIG_LAYOUT_ROUND_EDIT_FACTOR},
    {"round_panel_factor", "4", &ThemeValues::CONFIG_LAYOUT_ROUND_PANEL_FACTOR},
    {"round_btn_factor", "4", &ThemeValues::CONFIG_LAYOUT_ROUND_BTN_FACTOR},
    {"user_bg", "OFF", &ThemeValues::CONFIG_LAYOUT_USER_BG},
    {"label_wrap", "ON", &ThemeValues::CONFIG_LAYOUT_LABEL_WRAP},
    {"label_weight", "300", &ThemeValues::CONFIG_LAYOUT_LABEL_WEIGHT},
    {"label_forms_default", "ON", &ThemeValues::CONFIG_LAYOUT_LABEL_FORMS_DEFAULT},
    {"gridblock_offset", "15", &ThemeValues::CONFIG_LAYOUT_GRIDBLOCK_OFFSET},
    {"gridblock_anim", "ON", &ThemeValues::CONFIG_LAYOUT_GRIDBLOCK_ANIM},
    {"menufont_size", "12", &ThemeValues::CONFIG_LAYOUT_MENUFONT_SIZE},
    {"menu_type", "1", &ThemeValues::CONFIG_LAYOUT_MENU_TYPE},
    {"tabs_max_open", "10", &ThemeValues::CONFIG_LAYOUT_TAB_MAX_OPENED},
    {"tabs_off", "OFF", &ThemeValues::CONFIG_LAYOUT_TAB_OFF},
    {"hide_tabs", "OFF", &ThemeValues::CONFIG_LAYOUT_HIDE_TABS_ON_MOBILE},
    {"hide_toppanel", "OFF", &ThemeValues::CONFIG_LAYOUT_HIDE_TOPPANEL_ON_MOBILE},
    {"keyb_virtual", "OFF", &ThemeValues::CONFIG_LAYOUT_KEYBOARD_VIRTUAL_ON_MOBILE},
    {"keyb_scroll", "OFF", &ThemeValues::CONFIG_LAYOUT_KEYBOARD_SCROLL_ON_MOBILE},
    {"loadmaskfile", "10|dash-circle-2.svg", &ThemeValues::CONFIG_LAYOUT_LOADMASK_IMG},
    {"loadmasktype", "", &ThemeValues::CONFIG_LAYOUT_LOADMASK_TYPE},
    {"grids_title_bold", "ON", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_BOLD},
    {"grids_title_upper", "OFF", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_UPPER},
    {"scroll_bar_size", "8", &ThemeValues::CONFIG_LAYOUT_SCROLLBAR_SIZE},
    {"grid_column_separator", "OFF", &ThemeValues::CONFIG_LAYOUT_GRID_COLUMN_SEPARATOR},
    {"grid_row_height", "38", &ThemeValues::CONFIG_LAYOUT_GRID_ROW_HEIGHT},
    {"grid_zk_paginator", "OFF", &ThemeValues::CONFIG_LAYOUT_GRID_ZK_PAGINATOR},
};

constexpr ThemeKey kFontKeys[] = {
    {"app_font", "B Nazanin", &ThemeValues::CONFIG_LAYOUT_APP_FONT},
    {"font_all", "ON", &ThemeValues::CONFIG_LAYOUT_APPLY_FONT_ALL},
};

constexpr std::string_view kPlainTabColor = "$00FFFFFF";

std::string ThemesFolder() { return FilesFolder() + "themes/"; }

std::string ThemePath(std::string_view name) {
  return fmt::format("{}theme_{}.ini", ThemesFolder(), LowerCase(name));
}

void ReadKeys(const IniFile& file, std::string_view section, std::span<const ThemeKey> keys,
              ThemeValues& theme) {
  for (const ThemeKey& key : keys) theme.*key.field = file.Find(section, key.name).value_or(key.fallback);
}

void ListKeys(const ThemeValues& theme, std::string_view section, std::span<const ThemeKey> keys,
              std::vector<IniEntry>& entries) {
  for (const ThemeKey& key : keys) {
    entries.push_back({std::string(section), std::string(key.name), theme.*key.field});
  }
}

void SpellOutWhiteMenuFont(ThemeValues& theme) {
  if (theme.CONFIG_LAYOUT_MENUFONT_COLOR == "clWhite") theme.CONFIG_LAYOUT_MENUFONT_COLOR = "$00FDFFFF";
}

}  // namespace

void ReadThemeColors(std::string_view name, ThemeValues& theme) {
  const auto file = IsPlainFileName(name) ? LoadIni(ThemePath(name)) : std::make_shared<const IniFile>();
  ReadKeys(*file, "Colors", kColorKeys, theme);
  SpellOutWhiteMenuFont(theme);
}

void ReadLayoutSwitches(const IniFile& config, ThemeValues& theme) {
  ReadKeys(config, "Layout", kLayoutKeys, theme);
  ReadKeys(config, "Font", kFontKeys, theme);
  theme.scrollbar_size_forced = false;
  if (theme.CONFIG_LAYOUT_MENU_TYPE != "1") theme.CONFIG_LAYOUT_MENU_TYPE = "3";

  const bool colored_tab = config.Find("Colors", "tab_color_focus") == "S";
  theme.CONFIG_LAYOUT_TAB_COLOR_FOCUS = colored_tab ? theme.CONFIG_LAYOUT_BUTTON_COLOR_CRUD : kPlainTabColor;
  theme.CONFIG_LAYOUT_TAB_BACKGROUND_DEFAULT = "$00373737";
  theme.CONFIG_LAYOUT_TAB_COLOR_HOVER = "$00DDDDDD";
}

void WriteThemeColors(std::string_view name, ThemeValues& theme) {
  if (!IsPlainFileName(name)) throw EInOutError(fmt::format("'{}' is not a valid theme name", name));
  SpellOutWhiteMenuFont(theme);
  std::vector<IniEntry> entries;
  ListKeys(theme, "Colors", kColorKeys, entries);
  CreateFolders(ThemesFolder());
  WriteIni(ThemePath(name), entries);
}

void WriteLayoutSwitches(const ThemeValues& theme) {
  std::vector<IniEntry> entries;
  ListKeys(theme, "Layout", kLayoutKeys, entries);
  ListKeys(theme, "Font", kFontKeys, entries);
  if (theme.scrollbar_size_forced && theme.CONFIG_LAYOUT_SCROLLBAR_SIZE == kPhoneScrollbarSize) {
    std::erase_if(entries, [](const IniEntry& entry) { return entry.key == "scroll_bar_size"; });
  }
  WriteIni(ConfigFilePath(), entries);
}

}  // namespace korvel
