#include "framework/services/theme/placeholders.h"

#include <fmt/core.h>

#include "framework/services/theme/load_mask_rules.h"
#include "framework/text/html_color.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

struct ThemeColor {
  std::string_view placeholder;
  std::string ThemeValues::*field;
};

constexpr ThemeColor kThemeColors[] = {
    {"LINK_COLOR", &ThemeValues::CONFIG_LAYOUT_LINK_COLOR},
    {"LINKHOVER_COLOR", &ThemeValues::CONFIG_LAYOUT_LINKHOVER_COLOR},
    {"MENU_COLOR", &ThemeValues::CONFIG_LAYOUT_MENU_COLOR},
    {"MENUFONT_COLOR", &ThemeValues::CONFIG_LAYOUT_MENUFONT_COLOR},
    {"EDIT_COLOR", &ThemeValues::CONFIG_LAYOUT_EDIT_COLOR},
    {"EDIT_FONT_COLOR", &ThemeValues::CONFIG_LAYOUT_EDIT_FONT_COLOR},
    {"EDIT_COLOR_TRIGGER", &ThemeValues::CONFIG_LAYOUT_EDIT_COLOR_TRIGGER},
    {"EDIT_FONT_COLOR_TRIGGER", &ThemeValues::CONFIG_LAYOUT_EDIT_FONT_COLOR_TRIGGER},
    {"GRID_SEL_COLOR", &ThemeValues::CONFIG_LAYOUT_GRID_SEL_COLOR},
    {"GRID-TITLE-BG", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_BG},
    {"GRID-TITLE-COLOR", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_COLOR},
    {"GRID-TITLE-BG-OVER", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_BG_OVER},
    {"GRID-TITLE-COLOR-OVER", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_COLOR_OVER},
    {"GRID-TITLE-COLOR-ICON", &ThemeValues::CONFIG_LAYOUT_GRID_TITLE_COLOR_ICON},
    {"EDIT_FOCUS_COLOR", &ThemeValues::CONFIG_LAYOUT_EDIT_FOCUS_COLOR},
    {"TAB_COLOR_FOCUS", &ThemeValues::CONFIG_LAYOUT_TAB_COLOR_FOCUS},
    {"LOGIN_COLOR", &ThemeValues::CONFIG_LAYOUT_LOGIN_COLOR},
    {"BUTTON_COLOR_HOVER", &ThemeValues::CONFIG_LAYOUT_BUTTON_COLOR_HOVER},
    {"BUTTON_COLOR_CRUD_HOVER", &ThemeValues::CONFIG_LAYOUT_BUTTON_COLOR_CRUD_HOVER},
    {"BUTTON_COLOR_CRUD", &ThemeValues::CONFIG_LAYOUT_BUTTON_COLOR_CRUD},
    {"BUTTON_COLOR", &ThemeValues::CONFIG_LAYOUT_BUTTON_COLOR},
};

struct PaletteGroup {
  std::string_view name, base, border, hover;
};

constexpr PaletteGroup kPalette[] = {
    {"RED", "#D64545", "#D64545", "#DD6464"},    {"GREEN", "#408080", "#408080", "#17B7B7"},
    {"BLUE", "#188EC7", "#188EC7", "#3AAEE7"},   {"BLUEDARK", "#142F8B", "#142F8B", "#1C42C4"},
    {"ORANGE", "#E38D37", "#E38D37", "#EAA866"}, {"GRAY", "#747083", "#747083", "#8A8798"},
    {"DARK", "#292929", "#292929", ""},          {"SILVER", "#BBBBBB", "#BBBBBB", "#D4D4D4"},
    {"PURPLE", "#7E1BBA", "#C087EF", "#C087EF"},
};

class Sheet {
 public:
  explicit Sheet(std::string text) : text_(std::move(text)) {}

  void Fill(std::string_view placeholder, std::string_view value) {
    text_ = ReplaceAll(text_, Bracketed(placeholder), value);
  }

  bool Has(std::string_view placeholder) const { return Contains(text_, Bracketed(placeholder)); }

  std::string Finish() && { return std::move(text_); }

 private:
  static std::string Bracketed(std::string_view placeholder) { return fmt::format("[[{}]]", placeholder); }

  std::string text_;
};

std::string_view When(bool condition, std::string_view text) { return condition ? text : ""; }

void FillDirection(Sheet& sheet, Direction direction) {
  const bool rtl = direction == Direction::kRightToLeft;
  sheet.Fill("TREEMENU-RTL", When(rtl,
                                  ".x-treelist-nav .x-treelist-item-expander {    right: 210px;}"
                                  ".x-treelist-nav {  text-align: right;}"));
  sheet.Fill("RTL-TEXTALIGN", When(rtl, "text-align: right;"));
  sheet.Fill("RTL-EXPANDER", When(rtl, "right: 210px;"));
  sheet.Fill("RTL-ALIGN-BTN-CAPTION", rtl ? "margin-right: 5px !important;" : "margin-left: 5px !important;");
}

std::string LabelRule(const ThemeValues& theme) {
  return fmt::format(
      "label:not(.form-check-label):not(.custom-file-label):not(.zk-label-clear){{"
      "      font-weight: {} !important;     font-size:12px;      color : {};"
      "   -moz-user-select: -moz-none;   -khtml-user-select: none;   -webkit-user-select: none;"
      "   -ms-user-select: none;   user-select: none;     [[LABEL_WRAP]] }}",
      theme.CONFIG_LAYOUT_LABEL_WEIGHT, ColorNameToHtml(theme.CONFIG_LAYOUT_LABEL_COLOR));
}

void FillText(Sheet& sheet, const ThemeValues& theme) {
  // First, because the label rule holds a placeholder itself.
  if (sheet.Has("LABEL_FORMS_DEFAULT")) {
    sheet.Fill("LABEL_FORMS_DEFAULT",
               theme.CONFIG_LAYOUT_LABEL_FORMS_DEFAULT == "ON" ? LabelRule(theme) : "");
  }
  sheet.Fill("LABEL_WRAP", When(theme.CONFIG_LAYOUT_LABEL_WRAP == "OFF", "white-space: nowrap;"));
  sheet.Fill("APP_FONT", theme.CONFIG_LAYOUT_APP_FONT);
  sheet.Fill("MENUFONT_SIZE", theme.CONFIG_LAYOUT_MENUFONT_SIZE);
}

void FillGrids(Sheet& sheet, const ThemeValues& theme) {
  sheet.Fill("GRID-COLUMN-SEPARATOR",
             fmt::format("border-left: {0} !important;border-right: {0} !important;",
                         theme.CONFIG_LAYOUT_GRID_COLUMN_SEPARATOR == "ON" ? "0px" : "1px solid #FFF"));
  sheet.Fill("GRID-ROW-HEIGHT", theme.CONFIG_LAYOUT_GRID_ROW_HEIGHT);
  sheet.Fill("GRID-TITLE-BOLD", When(theme.CONFIG_LAYOUT_GRID_TITLE_BOLD == "ON", "font-weight: 500;"));
  sheet.Fill("GRID-TITLE-UPPER", theme.CONFIG_LAYOUT_GRID_TITLE_UPPER == "ON"
                                     ? "text-transform: uppercase;"
                                     : "text-transform: capitalize;");
}

std::string RadiusRule(std::string_view pixels) {
  return fmt::format(
      "-moz-border-radius: {0}px;-webkit-border-radius: {0}px;-ms-border-radius: {0}px;"
      "-o-border-radius: {0}px;border-radius: {0}px;",
      pixels);
}

void FillCorners(Sheet& sheet, const ThemeValues& theme) {
  const bool round = theme.CONFIG_LAYOUT_ROUND_EDIT == "ON";
  const std::string& edit_radius = theme.CONFIG_LAYOUT_ROUND_EDIT_FACTOR;
  sheet.Fill("BORDER_ROUNDED", When(round, theme.CONFIG_LAYOUT_ROUND_PANEL_FACTOR + "px"));
  sheet.Fill("BTN_BORDER_ROUNDED", When(round, RadiusRule(theme.CONFIG_LAYOUT_ROUND_BTN_FACTOR)));
  sheet.Fill("EDIT_BORDER_ROUNDED", When(round, RadiusRule(edit_radius)));
  sheet.Fill("INPUTICON_BORDER_ROUNDED",
             When(round, fmt::format("border-radius: {0}px 0 0 {0}px;", edit_radius)));
}

void FillColors(Sheet& sheet, const ThemeValues& theme) {
  for (const auto& [placeholder, field] : kThemeColors) {
    // A colour that the sheet does not use is not converted, and so cannot fail.
    if (sheet.Has(placeholder)) sheet.Fill(placeholder, ColorNameToHtml(theme.*field));
  }
  sheet.Fill("TAB_COLOR_FONT", theme.CONFIG_LAYOUT_TAB_COLOR_FOCUS == "$00FFFFFF" ? "black" : "white");
  for (const auto& [name, base, border, hover] : kPalette) {
    sheet.Fill(fmt::format("COLOR_{}", name), base);
    sheet.Fill(fmt::format("COLOR_BORDER_{}", name), border);
    if (!hover.empty()) sheet.Fill(fmt::format("COLOR_HOVER_{}", name), hover);
  }
}

void FillLoadMask(Sheet& sheet, const ThemeValues& theme) {
  const std::string_view setting = theme.CONFIG_LAYOUT_LOADMASK_IMG;
  const std::string_view picture = Contains(setting, "|") ? After(setting, "|") : setting;
  if (theme.CONFIG_LAYOUT_LOADMASK_TYPE.empty()) {
    sheet.Fill("ZK-LOADMASK", BareLoadMaskRules(picture));
    sheet.Fill("LOADMASKFILE", picture);
  } else {
    sheet.Fill("ZK-LOADMASK", BoxedLoadMaskRules(picture));
  }
}

}  // namespace

std::string FillPlaceholders(std::string text, const ThemeValues& theme, Direction direction) {
  Sheet sheet(std::move(text));
  FillDirection(sheet, direction);
  FillText(sheet, theme);
  FillGrids(sheet, theme);
  FillCorners(sheet, theme);
  FillColors(sheet, theme);
  sheet.Fill("SCROLLBAR-SIZE", theme.CONFIG_LAYOUT_SCROLLBAR_SIZE);
  FillLoadMask(sheet, theme);
  return std::move(sheet).Finish();
}

}  // namespace korvel
