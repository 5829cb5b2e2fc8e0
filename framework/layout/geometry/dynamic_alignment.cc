/*
 * Walks the controls whose hint holds "[[" and applies their directives, first those for captions
 * and then the hint's items one by one. An Adjuster is made for each control and writes each
 * result back at once, so every step starts from the bounds that the steps and items before it
 * left. A missed target in an item ends the work on that control alone, while one met in
 * AdjustCaption, or an exception, ends the whole pass.
 */
#include "framework/layout/geometry/dynamic_alignment.h"

#include <fmt/core.h>

#include "framework/layout/caption/dots.h"
#include "framework/layout/caption/fit.h"
#include "framework/layout/geometry/centring.h"
#include "framework/layout/geometry/position.h"
#include "framework/layout/geometry/scale.h"
#include "framework/layout/geometry/target.h"
#include "framework/layout/layout_services.h"
#include "framework/layout/size_limit.h"
#include "framework/layout/walk.h"
#include "platform/base/escape.h"

namespace korvel {
namespace {

// Takes the first item off a list that ends with "|", and with it every repetition of its text.
std::string TakeItem(std::string& list) {
  // With "a|b|a|" this gives "a" and leaves "b|". An empty item needs its own case, because
  // removing every "|" would join the items that remain.
  const std::string item(Before(list, "|"));
  list = item.empty() ? list.substr(1) : RemoveAll(list, item + '|');
  return item;
}

// Applies the directives of one control. A step that gives false has missed its target.
class Adjuster {
 public:
  Adjuster(TUniControl& control, const TComponent& owner, Device device)
      : control_(control), owner_(owner), device_(device) {}

  bool AdjustCaption() {
    if (auto* button = control_.As<TUniBitBtn>()) HideCaptionText(*button, device_);
    auto* label = control_.As<TUniLabel>();
    if (!label) return true;
    if (const std::optional<int> size = FontSizeFor(zk_GetCmdValue("fontsize-r:", label->hint()), device_))
      label->set_font_size(*size);
    ShortenCaption(*label, device_);
    // The hint is read afresh, since shortening the caption stores the full text there. Centring
    // comes last, so it works with the bounds that the label has after the changes to font and
    // caption.
    return Centre(label->hint());
  }

  void ApplyItems() {
    control_.set_hint(Bracketed(control_.hint()));
    // The added bar closes the last item, which TakeItem would otherwise not find. Each turn
    // removes at least one bar, so the loop ends.
    std::string list = zk_NormalizeCmd(control_.hint()) + '|';
    while (Contains(list, "|")) {
      if (!ApplyItem(TakeItem(list))) return;
    }
  }

 private:
  // Limits and text alignment follow every item, so that a later one meets the limited size.
  bool ApplyItem(std::string_view item) {
    if (HasKey("hide:", item)) Hide(zk_GetCmdValue("hide:", item));
    // This counts as success, so the items that follow are still read, and a later "hide:" can
    // show the control again.
    if (!control_.visible() || !control_.enabled()) return true;
    // Position comes before scaling, because "-left" and "-top" in a scale subtract the edges that
    // the control has by then. A control without a parent skips this step.
    if (const TUniControl* parent = control_.parent())
      control_.set_bounds(PositionInParent(item, control_.bounds(), parent->bounds().size()));
    if (!Scale(item)) return false;
    LimitSize();
    AlignText();
    // Both use the control's own width and height, so they must wait until scaling and limits have
    // settled the size.
    return Align(item) && Centre(item);
  }

  void Hide(std::string_view words) {
    control_.set_visible(!NamesDevice(words, device_));
    const bool block = Contains(control_.name(), "zkBlock") && Contains(control_.hint(), "cols:");
    // Disabling matters to the block grid: zkBlocks passes over a block that is not enabled, so it
    // is neither sized nor given a place in a row.
    if (block && Contains(words, " disable")) control_.set_enabled(control_.visible());
  }

  bool Scale(std::string_view written) {
    if (!HasKey("scale:", written)) return true;
    const std::optional<std::string> item = ScaleItemFor(written, device_);
    // An item switched off for this device is no failure, so the item's other steps go on.
    if (!item) return true;
    const TUniControl* reference = Target("SCALE", zk_GetCmdValue("scale:", *item));
    if (!reference) return false;
    const Size size = ScaledSize(*item, {.box = control_.bounds(),
                                         .reference = reference->bounds().size(),
                                         .screen = ScreenSize(),
                                         .device = device_,
                                         .grid_offset = GridOffset(),
                                         .height_of = HeightsIn(owner_)});
    Resize(control_, size);
    return true;
  }

  void LimitSize() {
    Size size = control_.bounds().size();
    // Each limit takes the result of the one before, so the order decides the outcome when limits
    // conflict. They are read from the whole hint, not from the current item, and so apply again
    // after every item.
    for (const LimitKey key : {kMaxHeight, kMinHeight, kFixedHeight})
      size.height = ReadLimit(key, control_.hint(), device_).Apply(size.height);
    for (const LimitKey key : kWidthLimits)
      size.width = ReadLimit(key, control_.hint(), device_).Apply(size.width);
    Resize(control_, size);
  }

  void AlignText() {
    if (!control_.has_alignment()) return;
    if (const auto alignment = TextAlignmentFor(zk_GetCmdValue("alignment:", control_.hint()), device_))
      control_.set_alignment(*alignment);
  }

  bool Align(std::string_view item) {
    if (!HasKey("align:", item)) return true;
    const TUniControl* target = Target("ALIGN", zk_GetCmdValue("align:", item));
    if (target) control_.set_bounds(AlignBeside(item, control_.bounds(), target->bounds()));
    return target;
  }

  bool Centre(std::string_view text) {
    return !HasKey("center:", text) || zk_CenterControl(owner_, control_, zk_GetCmdValue("center:", text));
  }

  const TUniControl* Target(std::string_view directive, std::string_view value) const {
    return FindTarget(directive, FirstWord(value), control_, owner_);
  }

  TUniControl& control_;
  const TComponent& owner_;
  const Device device_;
};

}  // namespace

void zk_DynamicAlignment(const TComponent& Owner) {
  const Device device = CurrentDevice();
  for (const auto& [index, control] : ControlsOf(Owner)) {
    if (index == 0 || !Contains(control.hint(), "[[") || Contains(control.ClassName(), "TUniDBGrid"))
      continue;
    try {
      Adjuster adjuster(control, Owner, device);
      if (!adjuster.AdjustCaption()) return;
      adjuster.ApplyItems();
    } catch (const std::exception& error) {
      return Services().ShowErrorAlert("Error", EscapeHtml(fmt::format("zk_DynamicAlignment error({}): {}",
                                                                       control.name(), error.what())));
    }
  }
}

}  // namespace korvel
