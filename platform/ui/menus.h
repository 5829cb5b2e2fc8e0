// The tree menu and the popup menu.
#pragma once

#include "platform/ui/control.h"

namespace korvel {

class TUniTreeMenu;

// Lives until its menu is cleared. Keep its id rather than a pointer: ids are positive and never reused.
class TUniTreeNode {
 public:
  int id() const { return id_; }
  TUniTreeNode* parent() const { return parent_; }

  // HTML.
  const std::string& text() const { return text_; }
  void set_text(std::string_view text);
  bool visible() const { return visible_; }
  void set_visible(bool visible);
  bool expanded() const { return expanded_; }
  void set_expanded(bool expanded);
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);

  // For the application's own use.
  int tag = 0;
  Handle<TComponent> data;

 private:
  friend class TUniTreeMenu;
  TUniTreeNode(TUniTreeMenu& menu, int id, TUniTreeNode* parent, std::string_view text)
      : menu_(menu), parent_(parent), text_(text), id_(id) {}

  TUniTreeMenu& menu_;
  TUniTreeNode* parent_;
  std::string text_;
  int id_;
  bool visible_ = true;
  bool expanded_ = false;
  bool enabled_ = true;
};

// A click on a node selects it and runs the click handler. Hiding a node does not hide its children.
class TUniTreeMenu : public TUniControl {
 public:
  // As the last child of `parent`; at the top level for null.
  TUniTreeNode& AddChild(TUniTreeNode* parent, std::string_view text);
  void Clear();

  // The nodes of all depths, from the top of the menu to its bottom.
  const std::vector<std::unique_ptr<TUniTreeNode>>& items() const { return items_; }
  TUniTreeNode* FindNode(int id) const;

  TUniTreeNode* selected() const { return FindNode(selected_id_); }
  void set_selected(const TUniTreeNode* node) { Change(selected_id_, node ? node->id() : 0); }

  void HandleEvent(std::string_view event, const TUniStrings& params) override;

 protected:
  std::string_view Widget() const override { return "treeMenu"; }
  void Describe(PropertyWriter& out) const override;

 private:
  friend class TUniTreeNode;

  std::vector<std::unique_ptr<TUniTreeNode>> items_;
  int last_node_id_ = 0;
  int selected_id_ = 0;
};

// A child of a popup menu. Its caption is plain text.
class TUniMenuItem : public CaptionedControl {
 protected:
  std::string_view Widget() const override { return "menuItem"; }
};

// Out of sight until it pops up. It takes its size from its items.
class TUniPopupMenu : public TUniControl {
 public:
  // At a point of the viewport, counted from its top left corner; the browser keeps the menu inside it.
  void Popup(int x, int y);

 protected:
  std::string_view Widget() const override { return "popupMenu"; }
};

}  // namespace korvel
