/*
 * Reads menu lines back into what the tree and the side menu need. Leading brackets give the
 * level, a group's line becomes the HTML of its node, and an item's line becomes a record with its
 * node text, target and flags. For items, icon and caption are read first; then the keys are cut
 * from the line and the node text together, so that what remains is the visible text.
 */
#include "framework/services/menus/menu_parser.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "framework/services/menus/menu_lines.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr size_t kLongestText = 100;
constexpr std::string_view kDefaultItemIcon = "far fa-dot-circle";

std::string CaptionOf(std::string_view text) {
  if (!Contains(text, "]")) return std::string(text);
  // Keeps one bracket and drops those before it, so "]]MEGA DEMO" continues as "]MEGA DEMO".
  // Otherwise a title's 99 brackets would use up nearly the whole length limit before its caption
  // starts. Text whose first bracket comes later has level 0, hence the max.
  const int last_bracket = std::max(MenuLevelOf(text) - 1, 0);
  return RemoveAll(Trim(FirstChars(text.substr(last_bracket), kLongestText)), "]");
}

std::string NodeText(std::string_view icon_attributes, std::string_view caption) {
  return fmt::format("<i {}></i><span> {} </span> ", icon_attributes, caption);
}

struct IconAndCaption {
  std::string classes;
  std::string caption;

  std::string Html() const {
    return NodeText(fmt::format(R"(class="zk-tree-align-icon {}")", classes), caption);
  }
};

// A group's line ends with its icon, which may bring more classes ("ico:fa-cog fa-spin"); after an item's
// icon come its keys.
enum class IconEnd { kLine, kWord };

std::string FontAwesomeName(std::string_view name, IconEnd end) {
  return std::string(end == IconEnd::kLine ? FirstChars(name, kLongestText) : FirstWord(name));
}

// From "Home@fa-home" or "Home ico:fas-home".
std::optional<IconAndCaption> ReadIcon(std::string_view text, IconEnd end) {
  // An "@" inside a link's address names no icon.
  if (Contains(Before(text, kLinkMark), "@")) {
    // "Home@fa-home" gives the classes "fa fa-home" and the caption "Home".
    return IconAndCaption{fmt::format("fa {}", Trim(After(text, "@"))), CaptionOf(Before(text, "@"))};
  }
  if (!Contains(text, "ico:")) return std::nullopt;
  const std::string_view icon = Trim(After(text, "ico:"));
  // "fas-home" becomes "fas fa-home": the part before the dash is the style class, the rest the
  // icon's name.
  return IconAndCaption{icon.starts_with("fa") ? fmt::format("{} fa-{}", Before(icon, "-"),
                                                             FontAwesomeName(After(icon, "-"), end))
                                               : std::string(icon),
                        CaptionOf(Before(text, "ico:"))};
}

// Takes keys out of an item's line, and out of its node text too, which is cut from that line.
class KeyReader {
 public:
  KeyReader(std::string_view line, std::string node_text) : rest_(line), node_text_(std::move(node_text)) {}

  bool TakeFlag(std::string_view key) {
    if (!Contains(rest_, key)) return false;
    rest_ = RemoveAll(rest_, key);
    node_text_ = RemoveAll(node_text_, key);
    return true;
  }

  std::string TakeValue(std::string_view key) {
    // Copied into a string of its own, because TakeFlag replaces rest_, the text that the word was
    // found in.
    std::string value(FirstWord(After(rest_, key)));
    // Key and value are removed as one piece, so the value does not stay behind in the caption.
    TakeFlag(std::string(key) + value);
    return value;
  }

  const std::string& rest() const { return rest_; }
  const std::string& node_text() const { return node_text_; }

 private:
  std::string rest_;
  std::string node_text_;
};

}  // namespace

int MenuLevelOf(std::string_view line) {
  // A line of nothing but brackets finds no other character, so its length is its level; an empty
  // line has level 0.
  return static_cast<int>(std::min(line.find_first_not_of(']'), line.size()));
}

// A title drops its icon and keeps the caption, in a style that takes no clicks.
std::string GroupNodeText(std::string_view line) {
  const std::optional<IconAndCaption> icon = ReadIcon(line, IconEnd::kLine);
  if (MenuLevelOf(line) != kTitleLevel) {
    return icon ? icon->Html() : NodeText(R"(class="zk-tree-align-icon")", CaptionOf(line));
  }
  return fmt::format(
      R"(<div class="zk-treemenu-title" style="font-size:10px; background-color: transparent !important; )"
      R"(color:#888; text-transform:uppercase; left:-10px">{}</div>)",
      NodeText(R"(class="zk-treemenu-title" style="pointer-events: none;")",
               icon ? icon->caption : CaptionOf(line)));
}

rgSide_Menu ParseMenuItem(std::string_view line) {
  // What follows the bar is the item's target and must not show in its caption.
  const std::string_view head = Contains(line, "|") ? Trim(Before(line, "|")) : line;
  const std::optional<IconAndCaption> icon = ReadIcon(head, IconEnd::kWord);
  KeyReader keys(line, icon ? icon->Html()
                            : NodeText(fmt::format(R"(style="color:#f99500" class="zk-tree-align-icon {}")",
                                                   kDefaultItemIcon),
                                       head));
  rgSide_Menu item;
  item.Image = icon ? icon->classes : kDefaultItemIcon;
  item.CloseBtn = !keys.TakeFlag("closebtn:");
  // The value is thrown away, since ReadIcon has already used it; the call clears the icon from
  // the texts.
  keys.TakeValue("ico:");
  std::string form = keys.TakeValue("frm:");
  item.Table = keys.TakeValue("tbl:");
  item.RestrictionField = keys.TakeValue("fld:");
  item.Hidden = keys.TakeFlag("hide:");
  item.NotShow = keys.TakeFlag("notshow:");
  // The leading blank keeps words that merely end in "m:" from counting as this flag.
  item.Master = keys.TakeFlag(" m:");
  item.AskNew = keys.TakeFlag("asknew:");
  item.GenID = keys.TakeFlag("genid:");
  // Read after the last key is taken; any earlier, the keys still in the node text would show in
  // the menu.
  item.Option = Trim(keys.node_text());

  const bool has_bar = Contains(keys.rest(), "|");
  // Table ends up holding the target: "frm:FreeFrame" alone gives "__FreeFrame", and with
  // "tbl:orders" it gives "orders__FreeFrame". Without a form, "Orders|orders" gives "orders".
  if (!form.empty() && (!has_bar || Contains(LowerCase(line), "reportmenu"))) {
    form.insert(0, "__");
  } else if (has_bar) {
    item.Table = Trim(FirstChars(After(keys.rest(), "|"), kLongestText));
  }
  item.Table += form;
  // Matches the "modal_" that the line's writer puts before the form's name, now behind the "__"
  // added above.
  item.Modal = Contains(form, "__modal_");
  return item;
}

}  // namespace korvel
