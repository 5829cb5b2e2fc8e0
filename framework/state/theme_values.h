#pragma once

#include <string>

namespace korvel {

// The look of a session, as zk_LoadTheme read it. Every value is text: a switch is "ON" or "OFF", a size is
// decimal digits, and a colour is "$00BBGGRR" or a name such as "clWhite".
struct ThemeValues {
  // The name of the theme that the configuration calls active.
  std::string CONFIG_LAYOUT_ACTIVE_THEME;

  // Phones and tablets.
  std::string CONFIG_LAYOUT_KEYBOARD_VIRTUAL_ON_MOBILE;
  std::string CONFIG_LAYOUT_KEYBOARD_SCROLL_ON_MOBILE;
  std::string CONFIG_LAYOUT_HIDE_TABS_ON_MOBILE;
  std::string CONFIG_LAYOUT_HIDE_TOPPANEL_ON_MOBILE;

  // The block grid.
  std::string CONFIG_LAYOUT_GRIDBLOCK_OFFSET;
  std::string CONFIG_LAYOUT_GRIDBLOCK_ANIM;

  // Data grids.
  std::string CONFIG_LAYOUT_GRID_TITLE_BOLD;
  std::string CONFIG_LAYOUT_GRID_TITLE_UPPER;
  std::string CONFIG_LAYOUT_GRID_COLUMN_SEPARATOR;
  std::string CONFIG_LAYOUT_GRID_ZK_PAGINATOR;
  std::string CONFIG_LAYOUT_GRID_ROW_HEIGHT;
  std::string CONFIG_LAYOUT_GRID_TITLE_BG;
  std::string CONFIG_LAYOUT_GRID_TITLE_COLOR;
  std::string CONFIG_LAYOUT_GRID_TITLE_BG_OVER;
  std::string CONFIG_LAYOUT_GRID_TITLE_COLOR_OVER;
  std::string CONFIG_LAYOUT_GRID_TITLE_COLOR_ICON;
  std::string CONFIG_LAYOUT_GRID_SEL_COLOR;

  // Load mask and scroll bars.
  std::string CONFIG_LAYOUT_LOADMASK_TYPE;
  std::string CONFIG_LAYOUT_LOADMASK_IMG;
  std::string CONFIG_LAYOUT_SCROLLBAR_SIZE;
  // Set when that size is the one for phones, and so not the one to save.
  bool scrollbar_size_forced = false;

  // The side menu.
  std::string CONFIG_LAYOUT_MENUFONT_SIZE;
  std::string CONFIG_LAYOUT_MENU_LOGO_BG_COLOR;
  std::string CONFIG_LAYOUT_MENU_LOGO_FONT_COLOR;
  std::string CONFIG_LAYOUT_MENU_TYPE;
  std::string CONFIG_LAYOUT_MENU_COLOR;
  std::string CONFIG_LAYOUT_MENUFONT_COLOR;

  // Rounded corners.
  std::string CONFIG_LAYOUT_ROUND_FORM;
  std::string CONFIG_LAYOUT_ROUND_EDIT;
  std::string CONFIG_LAYOUT_ROUND_EDIT_FACTOR;
  std::string CONFIG_LAYOUT_ROUND_PANEL_FACTOR;
  std::string CONFIG_LAYOUT_ROUND_BTN_FACTOR;

  // Tabs.
  std::string CONFIG_LAYOUT_TAB_BACKGROUND_DEFAULT;
  std::string CONFIG_LAYOUT_TAB_COLOR_FOCUS;
  std::string CONFIG_LAYOUT_TAB_COLOR_HOVER;
  std::string CONFIG_LAYOUT_TAB_MAX_OPENED;
  std::string CONFIG_LAYOUT_TAB_OFF;

  // Buttons.
  std::string CONFIG_LAYOUT_BUTTON_COLOR;
  std::string CONFIG_LAYOUT_BUTTON_COLOR_CRUD;
  std::string CONFIG_LAYOUT_BUTTON_COLOR_HOVER;
  std::string CONFIG_LAYOUT_BUTTON_COLOR_CRUD_HOVER;

  // Edits and look-up edits.
  std::string CONFIG_LAYOUT_EDLKP_FOCUS_COLOR;
  std::string CONFIG_LAYOUT_EDIT_COLOR;
  std::string CONFIG_LAYOUT_EDIT_FONT_COLOR;
  std::string CONFIG_LAYOUT_EDIT_COLOR_READONLY;
  std::string CONFIG_LAYOUT_EDIT_FONT_COLOR_READONLY;
  std::string CONFIG_LAYOUT_EDIT_COLOR_TRIGGER;
  std::string CONFIG_LAYOUT_EDIT_FONT_COLOR_TRIGGER;
  std::string CONFIG_LAYOUT_EDIT_FOCUS_COLOR;
  std::string CONFIG_LAYOUT_EDLKP_COLOR;
  std::string CONFIG_LAYOUT_EDLKP_FONT_COLOR;

  // Labels and links.
  std::string CONFIG_LAYOUT_LINK_COLOR;
  std::string CONFIG_LAYOUT_LINKHOVER_COLOR;
  std::string CONFIG_LAYOUT_LABEL_COLOR;
  std::string CONFIG_LAYOUT_LABEL_WRAP;
  std::string CONFIG_LAYOUT_LABEL_WEIGHT;
  std::string CONFIG_LAYOUT_LABEL_FORMS_DEFAULT;

  // Backgrounds and the font.
  std::string CONFIG_LAYOUT_USER_BG;
  std::string CONFIG_LAYOUT_BG_COLOR;
  std::string CONFIG_LAYOUT_APP_FONT;
  std::string CONFIG_LAYOUT_APPLY_FONT_ALL;
  std::string CONFIG_LAYOUT_LOGIN_COLOR;

  bool operator==(const ThemeValues&) const = default;
};

}  // namespace korvel
