#include "framework/layout/scroll_boxes.h"

namespace korvel {

void zk_ResetScrollBoxes(const TComponent& form) {
  for (TComponent* component : form.Components()) {
    auto* box = component->As<TUniScrollBox>();
    if (!box || box->align() != alClient || !box->parent()) continue;
    if (Contains(box->hint(), "scrollbox:reset-off")) continue;
    box->set_align(alNone);
    box->set_bounds({0, 0, box->parent()->width(), box->parent()->height()});
    box->set_anchors(akAll);
  }
}

void zk_ResetScrollPositions(const TComponent& owner) {
  for (TComponent* component : owner.Components()) {
    if (auto* box = component->As<TUniScrollBox>()) box->ScrollTo(0, 0);
  }
}

TUniScrollBox* zk_GetLayoutParent(const TUniControl* control) {
  constexpr int kLevels = 4;
  TUniControl* ancestor = control ? control->parent() : nullptr;
  for (int level = 0; ancestor && level < kLevels; ++level, ancestor = ancestor->parent()) {
    if (auto* box = ancestor->As<TUniScrollBox>()) return box;
  }
  return nullptr;
}

}  // namespace korvel
