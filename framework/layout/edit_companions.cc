/*
 * Creates and places the star and the floating label that go with an edit. Both are looked up in
 * the owner by name, so a repeated call finds what an earlier one made. An existing star is moved
 * along with its edit, while an existing label ends the call. Both share the edit's parent, so
 * that the edit's coordinates hold for them too.
 */
#include "framework/layout/edit_companions.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/layout/lookup.h"
#include "framework/text/hint.h"
#include "framework/text/html_color.h"
#include "platform/ui/media.h"

namespace korvel {
namespace {

constexpr Rect kMarkerBox = {0, 0, 6, 9};
constexpr std::string_view kMarkerHtml =
    R"(<span style="width:10;background-color:{};color:red;font-weight: 900" class="bringtofront">*</span>)";

// The first row whose word the directive's value holds counts; the last is for no value at all.
constexpr struct MarkerPlace {
  // "top-in" also holds "top", so the longer word has to stand in an earlier row than the shorter.
  std::string_view word;
  int from_right;
  bool at_bottom;
  // Counted from the edit's top, or from its lower edge if at_bottom; a negative number moves the
  // marker up.
  int down;
  std::string_view cls;
} kMarkerPlaces[] = {
    {"top-in", 8, false, 3, "zk-mirror-h"}, {"top", 4, false, -5, ""}, {"bottom-in", 8, true, -10, ""},
    {"bottom", 4, true, -1, "zk-mirror-h"}, {"", 6, false, -4, ""},
};

// The background is the edit's colour at this moment, so the edit must be coloured before.
TUniHTMLFrame& NewMarker(TComponent& owner, std::string_view name, const TUniControl& edit) {
  const std::string background = ColorNameToHtml(ColorToString(edit.color()));
  auto& marker = owner.Own<TUniHTMLFrame>(name);
  marker.set_bounds(kMarkerBox);
  marker.set_parent(edit.parent());
  marker.set_html(fmt::format(kMarkerHtml, background));
  return marker;
}

}  // namespace

void PlaceRequiredMarker(TComponent& owner, const TUniCustomEdit& edit) {
  const std::string name = std::string(kRequiredMarkerPrefix) + edit.name();
  auto* marker = owner.Find<TUniControl>(name);
  if (!marker) marker = &NewMarker(owner, name, edit);
  marker->set_anchors(akTop | akRight);

  const std::string value = zk_GetCmdValue("valid-required:", edit.hint());
  const MarkerPlace* place = std::ranges::find_if(kMarkerPlaces, [&value](const MarkerPlace& row) {
    // An empty word is found in any value, so its row asks for an empty value instead.
    return row.word.empty() ? value.empty() : Contains(value, row.word);
  });
  if (place == std::end(kMarkerPlaces)) return;
  // For "top", an edit at 100, 50 that is 200 wide gets its marker at 100 + 200 - 4 = 296 and 50 -
  // 5 = 45.
  marker->set_left(edit.left() + edit.width() - place->from_right);
  marker->set_top(edit.top() + (place->at_bottom ? edit.height() : 0) + place->down);
  zk_AddCls(*marker, place->cls);
}

void AddFormLabel(TComponent& owner, const TUniCustomEdit& edit) {
  const std::string name = std::string(kFormLabelPrefix) + edit.name();
  if (owner.FindComponent(name)) return;

  const std::string value = zk_GetCmdValue("form-label:", edit.hint());
  const auto color = [&edit](std::string_view key) {
    return HtmlToColor(zk_GetCmdValue(key, edit.hint()), clBlack);
  };
  auto& label = owner.Own<TUniLabel>(name);
  // An edit 30 high has its label 30 / 3 - 2 = 8 below its top; a memo takes 8 at any height.
  label.Define({.bounds = {edit.left() + 3, edit.top() + (edit.Is<TUniMemo>() ? 8 : edit.height() / 3 - 2)},
                .caption = Contains(value, " ") ? Trim(After(value, " ")) : value,
                .font = {.color = color("form-label-color:")},
                .color = color("form-label-bg:")});
  label.set_transparent(false);
  label.set_parent(edit.parent());
}

}  // namespace korvel
