/*
 * Turns the short values in a panel's hint into class names, and colours layout panels by their
 * name. AddEntryAnimation only rewrites the panel's hint; the classes reach the panel when
 * StylePanel reads "cls:", so it has to run first and the hint has to be read again in between.
 */
#include "framework/layout/render/panel_style.h"

#include <algorithm>
#include <span>

#include "framework/layout/lookup.h"
#include "framework/state/state.h"
#include "framework/text/hint.h"

namespace korvel {
namespace {

struct Abbreviation {
  std::string_view letters;
  std::string_view class_suffix;
};

// Values match as a whole, space included. A single letter stands for both corners of that side,
// and "all" adds nothing to the stem.
constexpr Abbreviation kCorners[] = {
    {"all", ""},
    {"t l", "topleft"},
    {"t r", "topright"},
    {"l", "topbottomleft"},
    {"t", "topleftright"},
    {"r", "topbottomright"},
    {"b l", "bottomleft"},
    {"b r", "bottomright"},
    {"b", "bottomleftright"},
};

constexpr Abbreviation kSides[] = {
    {"all", ""},    {"tl", "topleft"},    {"tr", "topright"},    {"l", "left"},   {"t", "top"},
    {"r", "right"}, {"bl", "bottomleft"}, {"br", "bottomright"}, {"b", "bottom"},
};

// A value that the table does not know is the suffix itself.
void AddClassFor(TUniControl& panel, std::string_view stem, std::span<const Abbreviation> table,
                 std::string_view value) {
  if (value.empty() || value == "no") return;
  const auto known = std::ranges::find(table, value, &Abbreviation::letters);
  // With the stem "zk-border-", "tl" gives "zk-border-topleft" and an unknown "x" gives
  // "zk-border-x".
  zk_AddCls(panel, std::string(stem).append(known == table.end() ? value : known->class_suffix));
}

// The sides, then any further classes.
void AddBorder(TUniControl& panel, std::string_view value) {
  constexpr std::string_view kRounded = " border-round";
  // "tl red border-round" leaves "tl red", which gives "zk-border-topleft" and "red"; the rounding
  // is then added as a class of its own.
  const std::string words = RemoveAll(value, kRounded);
  AddClassFor(panel, "zk-border-", kSides, FirstWord(words));
  zk_AddCls(panel, After(words, " "));
  if (Contains(value, kRounded)) zk_AddCls(panel, "clsRoundPanel");
}

}  // namespace

void AddEntryAnimation(TUniCustomPanel& panel, std::string_view hint) {
  // The class that is added below is also the sign that it has been added, so repeated passes do
  // not lengthen the hint.
  if (Contains(hint, " zk-anim-block-resize") || Contains(hint, "animate:off")) return;
  if (State().CONFIG_LAYOUT_GRIDBLOCK_ANIM != "ON" || zk_GetCmdValue("cols:", hint).empty()) return;
  const std::string_view classes =
      Contains(hint, "fade:off") ? " zk-anim-block-resize" : " zk-anim-block-resize zk-fade-in";
  panel.set_hint(zk_SetCmdValue(classes, "cls:", panel.hint(), true));
}

void StylePanel(TUniCustomPanel& panel, std::string_view hint, std::string_view menu_color) {
  const std::string name = AsciiLower(panel.name());
  if (Contains(name, "layout")) panel.set_color(StringToColor(menu_color));
  if (Contains(name, "searchedit")) zk_AddCls(panel, "clsRoundPanel");
  // The rules by name above also hold for panels without a hint.
  if (hint.empty()) return;

  AddClassFor(panel, "clsRoundPanel", kCorners, zk_GetCmdValue("round:", hint));
  zk_AddCls(panel, zk_GetCmdValue("cls:", hint));
  AddBorder(panel, zk_GetCmdValue("border:", hint));
}

}  // namespace korvel
