// Where a control stands: its parent, its box, alignment and anchors.
#include <algorithm>
#include <tuple>

#include "platform/base/error.h"
#include "platform/ui/control.h"

namespace korvel {
namespace {

// Of the controls that dock at one side, the one that already stands nearest to it goes first.
int DistanceFromSide(const TUniControl& control) {
  switch (control.align()) {
    case alTop:
      return control.top();
    case alBottom:
      // Negated so that the far edge sorts upwards too: bottom edges at 300 and 280 give -300 and
      // -280, and the control at 300 goes first.
      return -(control.top() + control.height());
    case alLeft:
      return control.left();
    default:
      return -(control.left() + control.width());
  }
}

}  // namespace

void TUniControl::set_parent(TUniControl* parent) {
  // Starting at the new parent itself also catches a control that is given itself. A cycle would
  // make such walks up the parents endless.
  for (const TUniControl* above = parent; above; above = above->parent_) {
    if (above == this) throw EComponentError("A control cannot have itself as its parent");
  }
  TUniControl* const former = parent_;
  if (!Change(parent_, parent)) return;
  if (former) {
    std::erase(former->children_, this);
    if (!former->freed()) {
      former->ChildrenChanged();
      if (align_ != alNone) former->Realign();
    }
  }
  if (!parent) return;
  parent->children_.push_back(this);
  // Taken against the new parent's size before anything realigns. With the former parent's size as
  // the base, AlignChildren could shift an undocked control by the difference between the two
  // parents.
  RememberAnchorBase();
  parent->ChildrenChanged();
  if (IsDocked()) parent->Realign();
  ParentChanged();
}

void TUniControl::set_bounds(const Rect& bounds) {
  // Clamped before the comparison, so a request that clamps to the present box changes nothing.
  const Rect box = Clamped(bounds);
  if (box == bounds_) return;
  Place(box);
  RememberAnchorBase();
  if (IsDocked()) parent_->Realign();
}

void TUniControl::set_align(TAlign align) {
  if (align_ == align) return;
  align_ = align;
  // A control that goes back to alNone thus stays where it was docked, as its anchors now count
  // from this box.
  RememberAnchorBase();
  if (parent_) parent_->AlignChildren(this);
}

void TUniControl::set_anchors(TAnchors anchors) {
  if (anchors_ == anchors) return;
  anchors_ = anchors;
  RememberAnchorBase();
}

void TUniControl::set_visible(bool visible) {
  if (Change(visible_, visible) && IsDocked()) parent_->AlignChildren(this);
}

// Leaves the anchor base alone, so AlignChildren starts from the same base each time and halves
// lost to rounding do not add up.
void TUniControl::Place(const Rect& bounds) {
  const bool resized = bounds.size() != bounds_.size();
  Change(bounds_, bounds);
  if (resized) Realign();
}

void TUniControl::RememberAnchorBase() {
  anchor_box_ = bounds_;
  if (parent_) anchor_parent_size_ = parent_->bounds_.size();
}

void TUniControl::AlignChildren(const TUniControl* newcomer) {
  std::vector<TUniControl*> docked;
  for (TUniControl* child : children_) {
    if (child->align_ == alNone) {
      child->Place(
          FollowAnchors(child->anchor_box_, child->anchors_, child->anchor_parent_size_, bounds_.size()));
    } else if (child->visible_) {
      docked.push_back(child);
    }
  }
  // At equal distance the newcomer goes first, as false sorts before true; other ties keep the
  // order of children_. The sort must end before Place changes the boxes that it reads.
  std::ranges::stable_sort(docked, {}, [newcomer](const TUniControl* child) {
    return std::tuple(child->align_, DistanceFromSide(*child), child != newcomer);
  });
  Rect room = ClientRect();
  for (TUniControl* child : docked) child->Place(Dock(child->bounds_, child->align_, room));
}

}  // namespace korvel
