#include "framework/layout/render/side_buttons.h"

#include <fmt/core.h>

#include "framework/layout/edit_companions.h"
#include "framework/layout/measures.h"
#include "framework/text/hint.h"
#include "platform/ui/basic_controls.h"

namespace korvel {
namespace {

constexpr int kButtonWidth = 25;
constexpr int kGap = 2;
constexpr int kButtonRoom = kGap + kButtonWidth;

// The button takes its room from the edit, once.
TUniControl& FindOrCreateButton(TComponent& owner, TUniEdit& edit, const SideButton& kind) {
  const std::string name = std::string(kind.prefix) + edit.name();
  if (auto* button = owner.Find<TUniSpeedButton>(name)) return *button;

  auto& button = owner.Own<TUniSpeedButton>(name);
  button.set_parent(edit.parent());
  if (edit.parent() && Contains(AsciiLower(edit.parent()->name()), "zkblock")) {
    button.set_anchors(akTop | akRight);
  }
  edit.set_width(edit.width() - kButtonRoom);
  if (auto* marker = owner.Find<TUniControl>(std::string(kRequiredMarkerPrefix) + edit.name())) {
    marker->set_left(marker->left() - kButtonRoom);
  }
  return button;
}

}  // namespace

void RenderSideButtons(TComponent& owner, TUniEdit& edit, std::string_view hint) {
  std::vector<TUniControl*> nearest_first;
  for (const SideButton& kind : {kLinkButton, kDialButton, kMailButton}) {
    if (!HasKey(kind.key, hint)) continue;
    TUniControl& button = FindOrCreateButton(owner, edit, kind);
    button.set_hint(fmt::format("[[cls:ButtonThemeCrud | ico:{} | {}{}]]", kind.icon, kind.key,
                                zk_GetCmdValue(kind.key, hint)));
    button.set_tab_stop(false);
    nearest_first.insert(nearest_first.begin(), &button);
  }

  int left = edit.left() + edit.width() + kGap;
  for (TUniControl* button : nearest_first) {
    button->set_bounds({left, edit.top(), kButtonWidth, edit.height()});
    left += kButtonRoom;
  }
}

std::string SideButtonTarget(const SideButton& kind, const TComponent& button) {
  const auto* control = button.As<TUniControl>();
  std::string target = control ? zk_GetCmdValue(kind.key, control->hint()) : "";
  if (!target.empty()) return target;
  const auto* edit = button.owner()->Find<TUniCustomEdit>(After(button.name(), kind.prefix));
  return edit ? std::string(Trim(edit->text())) : "";
}

}  // namespace korvel
