/*
 * Works out a form's box from its hint and the room on the screen. WithRecordedSize has to come
 * first: it writes the nominal size into the hint, so that later calls can size from that and not
 * from a box already fitted. FormBox then settles the size, the maximums, the edge and the offsets
 * in that order, because the place at an edge depends on the final size. Forms that fill the page
 * need no edge and no offsets.
 */
#include "framework/layout/form_box.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/layout/measures.h"

namespace korvel {
namespace {

constexpr int kWidestSidewaysDialog = 500;
constexpr int kSidewaysMessageMargin = 10;

struct NominalSide {
  // Zero when the hint does not name the side; on a desktop a floating form then keeps its present
  // size.
  int pixels = 0;
  // Holds on phones too.
  bool fixed = false;
};

NominalSide ReadSide(std::string_view key, std::string_view hint, int current) {
  const std::string value = zk_GetCmdValue(key, hint);
  if (value.empty()) return {};
  return {DigitsIn(value, current), Contains(value, "fix")};
}

bool DockedAt(std::string_view hint, std::string_view edge) {
  return Contains(hint, "frm-align:" + std::string(edge));
}

bool Docked(std::string_view hint) {
  return DockedAt(hint, "left") || DockedAt(hint, "right") || DockedAt(hint, "top") ||
         DockedAt(hint, "bottom");
}

// Modal and docked forms float; all others fill the page.
bool Floats(std::string_view hint) { return Contains(hint, "modal:") || Docked(hint); }

Size FormSize(std::string_view name, std::string_view hint, Size size, const FormRoom& room) {
  const auto& [screen, full_width, device] = room;
  // The message form ignores the sizes in its hint; sideways it takes the screen's height less the
  // margin.
  if (name == "frmMessage")
    return {size.width, device.landscape ? screen.height - kSidewaysMessageMargin : size.height};

  const NominalSide width = ReadSide("width:", hint, size.width);
  const NominalSide height = ReadSide("height:", hint, size.height);
  if (!Floats(hint))
    return {device.mobile ? screen.width : full_width, device.portrait ? screen.height : height.pixels};
  if (device.desktop())
    return {width.pixels > 0 ? width.pixels : size.width, height.pixels > 0 ? height.pixels : size.height};
  // Sideways, a nominal width of 640 becomes 500 and one of 320 stays; upright, the form takes the
  // full width unless its width is fixed.
  const int fitted_width = device.landscape ? std::min(width.pixels, kWidestSidewaysDialog) : full_width;
  return {width.fixed ? width.pixels : fitted_width, height.fixed ? height.pixels : screen.height};
}

Rect CentredOn(Size screen, Size size) {
  return {screen.width / 2 - size.width / 2, screen.height / 2 - size.height / 2, size.width, size.height};
}

Rect AtItsEdge(std::string_view hint, Size size, Size screen) {
  // Docking at the top or bottom changes the top alone, so the form stays centred from side to
  // side.
  Rect box = CentredOn(screen, size);
  if (DockedAt(hint, "left")) {
    box.left = box.top = 0;
  } else if (DockedAt(hint, "right")) {
    box.left = screen.width - size.width;
    box.top = 0;
  } else if (DockedAt(hint, "top")) {
    box.top = 0;
  } else if (DockedAt(hint, "bottom")) {
    box.top = screen.height - size.height;
  }
  return box;
}

// At the bottom edge a side offset counts from that corner, elsewhere from where the form stands.
Rect WithOffsets(std::string_view hint, Rect box, Size screen) {
  const auto offset = [hint](std::string_view key) { return NumberIn(SplitValue(key, hint)).value_or(0); };
  const bool at_bottom = DockedAt(hint, "bottom");
  box.top += offset("off-top:") - offset("off-bottom:");
  // On a screen 1000 wide, a form 300 wide at the bottom with "off-right:20" lands at 1000 - 300 -
  // 20 = 680. One docked right already stands at 700 and moves to the same 680.
  if (HasKey("off-left:", hint)) box.left = (at_bottom ? 0 : box.left) + offset("off-left:");
  if (HasKey("off-right:", hint))
    box.left = (at_bottom ? screen.width - box.width : box.left) - offset("off-right:");
  return box;
}

}  // namespace

std::string WithRecordedSize(std::string_view hint, Size size) {
  std::string text(hint);
  const auto record = [&text](std::string_view key, int pixels, std::string_view marker) {
    // A side already named stays, so a later call with a fitted size cannot overwrite the nominal
    // one.
    if (HasKey(key, text)) return;
    // Each record goes in front and drops the opening brackets, which the end puts back. A hint
    // "[[modal:]]" with 400 by 300 becomes "[[height:300|zk_hupd|width:400|zk_wupd|modal:]]".
    text = fmt::format("{}{}|{}{}{}", key, pixels, marker, text.empty() ? "" : "|", RemoveAll(text, "[["));
  };
  record("width:", size.width, "zk_wupd");
  record("height:", size.height, "zk_hupd");
  if (!Contains(text, "]]")) text += "]]";
  return Contains(text, "[[") ? text : "[[" + text;
}

Rect WithMaximums(std::string_view hint, Rect box, const FormRoom& room) {
  if (Contains(hint, "width:max")) box.width = room.full_width;
  if (Contains(hint, "height:max")) box.height = room.screen.height;
  return box;
}

Rect FormBox(std::string_view name, std::string_view hint, Rect box, const FormRoom& room) {
  // With both sides at their maximum the form keeps the corner it has; the path below starts from
  // 0, 0.
  if (Contains(hint, "width:max") && Contains(hint, "height:max")) return WithMaximums(hint, box, room);

  const Size size = FormSize(name, hint, box.size(), room);
  box = WithMaximums(hint, {0, 0, size.width, size.height}, room);
  if (!Floats(hint)) return box;
  box = AtItsEdge(hint, box.size(), room.screen);
  return Docked(hint) ? WithOffsets(hint, box, room.screen) : box;
}

Rect DetailFormBox(std::string_view hint, Rect box, Size screen) {
  // A corner at 20, 10 on a screen of 800 by 600 leaves 760 by 580. A negative corner counts as no
  // margin, or the form would outgrow the screen.
  box.width = screen.width - 2 * std::max(box.left, 0);
  box.height = screen.height - 2 * std::max(box.top, 0);
  return CentredOn(screen, Clamped(WithMaximums(hint, box, {screen, screen.width, kDesktop})).size());
}

}  // namespace korvel
