/*
 * Keeps a menu's nodes in one flat list, in the order in which they are shown, with the tree held
 * in their parent pointers. Nodes report changes through the menu's Change, as they are not
 * controls themselves. The browser names a node by its id, which FindNode turns back into a node,
 * and 0 stands for none.
 */
#include "platform/ui/menus.h"

#include <algorithm>

#include "platform/base/number.h"
#include "platform/ui/page.h"
#include "platform/ui/property_writer.h"

namespace korvel {
namespace {

bool LiesUnder(const TUniTreeNode& node, const TUniTreeNode* ancestor) {
  // A node counts as lying under itself, so AddChild finds a place even below a parent without
  // children.
  return &node == ancestor || (node.parent() && LiesUnder(*node.parent(), ancestor));
}

std::string NodeJson(const TUniTreeNode& node) {
  JsonList json;
  json.Number("id", node.id()).Text("html", node.text());
  if (node.parent()) json.Number("parent", node.parent()->id());
  // Only states that differ from a new node's are written, which keeps large menus short.
  if (!node.visible()) json.Flag("hidden", true);
  if (!node.enabled()) json.Flag("disabled", true);
  if (node.expanded()) json.Flag("expanded", true);
  return json.AsObject();
}

}  // namespace

void TUniTreeNode::set_text(std::string_view text) { menu_.Change(text_, text); }
void TUniTreeNode::set_visible(bool visible) { menu_.Change(visible_, visible); }
void TUniTreeNode::set_expanded(bool expanded) { menu_.Change(expanded_, expanded); }
void TUniTreeNode::set_enabled(bool enabled) { menu_.Change(enabled_, enabled); }

TUniTreeNode& TUniTreeMenu::AddChild(TUniTreeNode* parent, std::string_view text) {
  // Finds the last node of the parent's subtree; base() then points just behind it. With A, A1, B
  // in the list, a child of A goes between A1 and B. For a null parent the place is the end.
  const auto last_relative = std::find_if(items_.rbegin(), items_.rend(), [parent](const auto& node) {
    return !parent || LiesUnder(*node, parent);
  });
  Touch();
  return **items_.emplace(last_relative.base(), new TUniTreeNode(*this, ++last_node_id_, parent, text));
}

void TUniTreeMenu::Clear() {
  // last_node_id_ goes on counting, so a late click with an old id finds no node instead of a new
  // one.
  items_.clear();
  selected_id_ = 0;
  Touch();
}

TUniTreeNode* TUniTreeMenu::FindNode(int id) const {
  const auto node = std::ranges::find(items_, id, &TUniTreeNode::id);
  return node == items_.end() ? nullptr : node->get();
}

void TUniTreeMenu::HandleEvent(std::string_view event, const TUniStrings& params) {
  const TUniTreeNode* node = FindNode(StrToIntDef(params.Value("node"), 0));
  // Only the node's own flags count, not those of its ancestors.
  if (event != "click" || !node || !node->visible() || !node->enabled() || !AcceptsInput()) return;
  // Selected before Click, so that the click handler can read selected().
  set_selected(node);
  Click();
}

void TUniTreeMenu::Describe(PropertyWriter& out) const {
  TUniControl::Describe(out);
  JsonList nodes;
  for (const auto& node : items_) nodes.Add(NodeJson(*node));
  out.Json("nodes", nodes.AsArray());
  out.Number("selected", selected_id_);
}

void TUniPopupMenu::Popup(int x, int y) {
  page().Command("popup", JsonList().Number("id", id()).Number("x", x).Number("y", y).AsObject());
}

}  // namespace korvel
