#include "framework/services/theme/theme_files.h"

#include <fmt/core.h>

#include <mutex>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/error.h"
#include "platform/base/file.h"
#include "platform/base/ini.h"
#include "platform/base/log.h"
#include "platform/base/number.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

// What a value must look like to be used; anything else takes the default.
enum class Kind { kText, kColor, kNumber };

struct ThemeKey {
  std::string_view name;
  std::string_view fallback;
  std::string ThemeValues::*field;
  Kind kind = Kind::kText;
};

constexpr ThemeKey kColorKeys[] = {
    {"menu_color", "$00373737", &ThemeValues::CONFIG_LAYOUT_MENU_COLOR, Kind::kColor},
    {"menufont_color", "$00FDFFFF", &ThemeValues::CONFIG_LAYOUT_MENUFONT_COLOR, Kind::kColor},
    {"menu_logo_color_bg", "$00373737", &ThemeValues::CONFIG_LAYOUT_MENU_LOGO_BG_COLOR, Kind::kColor},
    {"menu_logo_color_font", "$00ADB3B8", &ThemeValues::CONFIG_LAYOUT_MENU_LOGO_FONT_COLOR, Kind::kColor},
    {"login_color", "$00373737", &ThemeValues::CONFIG_LAYOUT_LOGIN_COLOR, Kind::kColor},
    {"label_color", "$00000000", &ThemeValues::CONFIG_LAYOUT_LABEL_COLOR, Kind::kColor},
    {"button_color", "$00363636", &ThemeValues::CONFIG_LAYOUT_BUTTON_COLOR, Kind::kColor},
    {"button_color_crud", "$00363636", &ThemeValues::CONFIG_LAYOUT_BUTTON_COLOR_CRUD, Kind::kColor},
    {"button_color_hover", "$00303030", &ThemeValues::CONFIG_LAYOUT_BUTTON_COLOR_HOVER, Kind::kColor},
    {"button_color_crud_hover", "$00303030", &ThemeValues::CONFIG_LAYOUT_BUTTON_COLOR_CRUD_HOVER,
     Kind::kColor},
    {"edit_focus_color", "$00FFFFE0", &ThemeValues::CONFIG_LAYOUT_EDIT_FOCUS_COLOR, Kind::kColor},
    {"edit_color", "$00FFFFFF", &ThemeValues::CONFIG_LAYOUT_EDIT_COLOR, Kind::kColor},
    {"edit_font_color", "$00000000", &ThemeValues::CONFIG_LAYOUT_EDIT_FONT_COLOR, Kind::kColor},
    {"edit_color_readonly", "$00D0D0D0", &ThemeValues::CONFIG_LAYOUT_EDIT_COLOR_READONLY, Kind::kColor},
    {"edit_font_color_readonly", "$00000000", &ThemeValues::CONFIG_LAYOUT_EDIT_FONT_COLOR_READONLY,
     Kind::kColor},
    {"edit_color_trigger", "$00FFFFFF", &ThemeValues::CONFIG_LAYOUT_EDIT_COLOR_TRIGGER, Kind::kColor},
    {"edit_font_color_trigger", "$00d0d0d0", &ThemeValues::CONFIG_LAYOUT_EDIT_FONT_COLOR_TRIGGER,
     Kind::kColor},
    {"grid_sel_color", "$00FFFFE0", &ThemeValues::CONFIG_LAYOUT_GRID_SEL_COLOR, Kind::kColor},
    {"grid_title_bg", "$00e8e3de", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_BG, Kind::kColor},
    {"grid_title_color", "$00919191", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_COLOR, Kind::kColor},
    {"grid_title_bg_over", "$00e8e3de", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_BG_OVER, Kind::kColor},
    {"grid_title_color_over", "$00919191", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_COLOR_OVER, Kind::kColor},
    {"grid_title_color_icon", "$00919191", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_COLOR_ICON, Kind::kColor},
    {"edlkp_color", "$00B5E4FF", &ThemeValues::CONFIG_LAYOUT_EDLKP_COLOR, Kind::kColor},
    {"edlkp_font_color", "$00000000", &ThemeValues::CONFIG_LAYOUT_EDLKP_FONT_COLOR, Kind::kColor},
    {"bg_color", "$00EAEAEA", &ThemeValues::CONFIG_LAYOUT_BG_COLOR, Kind::kColor},
    {"link_color", "$0051B5F7", &ThemeValues::CONFIG_LAYOUT_LINK_COLOR, Kind::kColor},
    {"linkhover_color", "$0051B5F7", &ThemeValues::CONFIG_LAYOUT_LINKHOVER_COLOR, Kind::kColor},
};

constexpr ThemeKey kLayoutKeys[] = {
    {"round_form", "ON", &ThemeValues::CONFIG_LAYOUT_ROUND_FORM},
    {"round_edit", "ON", &ThemeValues::CONFIG_LAYOUT_ROUND_EDIT},
    {"round_edit_factor", "4", &ThemeValues::CONFIG_LAYOUT_ROUND_EDIT_FACTOR, Kind::kNumber},
    {"round_panel_factor", "4", &ThemeValues::CONFIG_LAYOUT_ROUND_PANEL_FACTOR, Kind::kNumber},
    {"round_btn_factor", "4", &ThemeValues::CONFIG_LAYOUT_ROUND_BTN_FACTOR, Kind::kNumber},
    {"user_bg", "OFF", &ThemeValues::CONFIG_LAYOUT_USER_BG},
    {"label_wrap", "ON", &ThemeValues::CONFIG_LAYOUT_LABEL_WRAP},
    {"label_weight", "300", &ThemeValues::CONFIG_LAYOUT_LABEL_WEIGHT, Kind::kNumber},
    {"label_forms_default", "ON", &ThemeValues::CONFIG_LAYOUT_LABEL_FORMS_DEFAULT},
    {"gridblock_offset", "15", &ThemeValues::CONFIG_LAYOUT_GRIDBLOCK_OFFSET, Kind::kNumber},
    {"gridblock_anim", "ON", &ThemeValues::CONFIG_LAYOUT_GRIDBLOCK_ANIM},
    {"menufont_size", "12", &ThemeValues::CONFIG_LAYOUT_MENUFONT_SIZE, Kind::kNumber},
    {"menu_type", "1", &ThemeValues::CONFIG_LAYOUT_MENU_TYPE},
    {"tabs_max_open", "10", &ThemeValues::CONFIG_LAYOUT_TAB_MAX_OPENED, Kind::kNumber},
    {"tabs_off", "OFF", &ThemeValues::CONFIG_LAYOUT_TAB_OFF},
    {"hide_tabs", "OFF", &ThemeValues::CONFIG_LAYOUT_HIDE_TABS_ON_MOBILE},
    {"hide_toppanel", "OFF", &ThemeValues::CONFIG_LAYOUT_HIDE_TOPPANEL_ON_MOBILE},
    {"keyb_virtual", "OFF", &ThemeValues::CONFIG_LAYOUT_KEYBOARD_VIRTUAL_ON_MOBILE},
    {"keyb_scroll", "OFF", &ThemeValues::CONFIG_LAYOUT_KEYBOARD_SCROLL_ON_MOBILE},
    {"loadmaskfile", "10|dash-circle-2.svg", &ThemeValues::CONFIG_LAYOUT_LOADMASK_IMG},
    {"loadmasktype", "", &ThemeValues::CONFIG_LAYOUT_LOADMASK_TYPE},
    {"grids_title_bold", "ON", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_BOLD},
    {"grids_title_upper", "OFF", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_UPPER},
    {"scroll_bar_size", "8", &ThemeValues::CONFIG_LAYOUT_SCROLLBAR_SIZE, Kind::kNumber},
    {"grid_column_separator", "OFF", &ThemeValues::CONFIG_LAYOUT_GRID_COLUMN_SEPARATOR},
    {"grid_row_height", "38", &ThemeValues::CONFIG_LAYOUT_GRID_ROW_HEIGHT, Kind::kNumber},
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

bool Fits(Kind kind, std::string_view value) {
  switch (kind) {
    case Kind::kColor:
      return TryStringToColor(value).has_value();
    case Kind::kNumber:
      return DecimalNumber(value).has_value();
    case Kind::kText:
      break;
  }
  return true;
}

std::string_view Unlike(Kind kind) { return kind == Kind::kColor ? "no colour" : "no whole number"; }

// Adds a line to `unusable` for each value that takes the default because it cannot be used.
void ReadKeys(const IniFile& file, std::string_view section, std::span<const ThemeKey> keys,
              ThemeValues& theme, std::vector<std::string>& unusable) {
  for (const ThemeKey& key : keys) {
    const std::optional<std::string_view> value = file.Find(section, key.name);
    if (value && !Fits(key.kind, *value)) {
      unusable.push_back(fmt::format("[{}] {}={} is {}: {} is used instead", section, key.name, *value,
                                     Unlike(key.kind), key.fallback));
    }
    theme.*key.field = value && Fits(key.kind, *value) ? *value : key.fallback;
  }
}

// Sessions share one parsed file until it changes, so each version of a file is named once, and not once a
// session. The last version named is kept, so that no later one can have its address.
void ReportOnce(const std::string& path, const std::shared_ptr<const IniFile>& file,
                const std::vector<std::string>& unusable) {
  if (unusable.empty()) return;
  static std::mutex mutex;
  static std::unordered_map<std::string, std::shared_ptr<const IniFile>> named;
  const std::lock_guard lock(mutex);
  if (std::exchange(named[path], file) == file) return;
  for (const std::string& line : unusable) ReportToOperator(fmt::format("{}: {}", path, line));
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
  const std::string path = IsPlainFileName(name) ? ThemePath(name) : "";
  const auto file = path.empty() ? std::make_shared<const IniFile>() : LoadIni(path);
  std::vector<std::string> unusable;
  ReadKeys(*file, "Colors", kColorKeys, theme, unusable);
  ReportOnce(path, file, unusable);
  SpellOutWhiteMenuFont(theme);
}

void ReadLayoutSwitches(const std::string& path, const std::shared_ptr<const IniFile>& config,
                        ThemeValues& theme) {
  std::vector<std::string> unusable;
  ReadKeys(*config, "Layout", kLayoutKeys, theme, unusable);
  ReadKeys(*config, "Font", kFontKeys, theme, unusable);
  ReportOnce(path, config, unusable);
  theme.scrollbar_size_forced = false;
  if (theme.CONFIG_LAYOUT_MENU_TYPE != "1") theme.CONFIG_LAYOUT_MENU_TYPE = "3";

  const bool colored_tab = config->Find("Colors", "tab_color_focus") == "S";
  theme.CONFIG_LAYOUT_TAB_COLOR_FOCUS = colored_tab ? theme.CONFIG_LAYOUT_BUTTON_COLOR_CRUD : kPlainTabColor;
  theme.CONFIG_LAYOUT_TAB_BACKGROUND_DEFAULT = "$00373737";
  theme.CONFIG_LAYOUT_TAB_COLOR_HOVER = "$00DDDDDD";
}

std::vector<IniKey> LayoutSwitchKeys() {
  std::vector<IniKey> keys = {{"Colors", "tab_color_focus"}};
  for (const ThemeKey& key : kLayoutKeys) keys.push_back({"Layout", key.name});
  for (const ThemeKey& key : kFontKeys) keys.push_back({"Font", key.name});
  return keys;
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
