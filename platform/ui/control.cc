/*
 * Holds the state that every drawn control shares and turns it into properties for the browser.
 * Setters go through Change or Touch, so that the control is described in the next reply; Describe
 * then writes the whole state. Events come the other way through HandleEvent, which checks that
 * the user could reach the control before running its handler. Parents and owners are separate
 * trees here, which is why Destroying has to free the children itself.
 */
#include "platform/ui/control.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/ui/page.h"
#include "platform/ui/property_writer.h"

namespace korvel {
namespace {

constexpr int kPointsPerInch = 72;
constexpr int kPixelsPerInch = 96;
constexpr int kLargestFontPoints = 1000;

// Indexed by TAlignment, so the order must follow that enum.
constexpr std::string_view kAlignmentNames[] = {"", "end", "center"};

std::string EventsJson(const TUniStrings& events) {
  if (events.empty()) return "";
  JsonList json;
  for (const auto& [event, function] : events) json.Text(event, function);
  return json.AsObject();
}

// A freed control drops out of the list.
std::string IdsJson(const std::vector<Handle<TUniControl>>& controls) {
  if (controls.empty()) return "";
  std::string ids;
  for (const Handle<TUniControl>& control : controls) {
    if (control) ids.append(ids.empty() ? "" : ",").append(std::to_string(control->id()));
  }
  // A list whose controls have all been freed gives "[]", while one that holds no handles gives an
  // empty text.
  return fmt::format("[{}]", ids);
}

}  // namespace

// Add calls this before it sets the parent, so IsDocked is still false while the bounds and the
// alignment are applied.
void TUniControl::Define(const ControlDefinition& definition) {
  set_bounds(definition.bounds);
  set_align(definition.align);
  set_anchors(definition.anchors);
  set_hint(definition.hint);
  set_font(definition.font);
  set_alignment(definition.alignment);
  set_color(definition.color);
  AddCls(definition.cls);
  set_tag(definition.tag);
  set_visible(definition.visible);
  set_enabled(definition.enabled);
}

// Climbs the parents until one refuses. A parent can be shown itself and yet not show this child,
// and a control without a parent counts only if it stands alone.
bool TUniControl::AcceptsInput() const {
  if (!visible_ || !enabled_ || freed()) return false;
  return parent_ ? parent_->ShowsChild(*this) && parent_->AcceptsInput() : StandsAlone();
}

int TUniControl::font_size() const {
  // Adding half the divisor rounds to the nearest point: 13 pixels give (936 + 48) / 96 = 10.
  return (font_.height * kPointsPerInch + kPixelsPerInch / 2) / kPixelsPerInch;
}

void TUniControl::set_font_size(int points) {
  // 10 points give (960 + 36) / 72 = 13 pixels, which font_size reads back as 10. The clamp keeps
  // the product far from overflow, and 0 stays 0, which leaves the size to the style sheet.
  Change(font_.height,
         (std::clamp(points, 0, kLargestFontPoints) * kPixelsPerInch + kPointsPerInch / 2) / kPointsPerInch);
}

bool TUniControl::HasCls(std::string_view one_class) const {
  for (std::string_view rest = classes_; !rest.empty(); rest = After(rest, " ")) {
    if (FirstWord(rest) == one_class) return true;
  }
  return false;
}

void TUniControl::AddCls(std::string_view classes) {
  for (; !classes.empty(); classes = After(classes, " ")) {
    const std::string_view word = FirstWord(classes);
    // Checked against the list as it grows, so a class given twice in one call is added once.
    if (word.empty() || HasCls(word)) continue;
    classes_.append(classes_.empty() ? "" : " ").append(word);
    Touch();
  }
}

void TUniControl::RemoveCls(std::string_view classes) {
  for (; !classes.empty(); classes = After(classes, " ")) {
    const std::string_view word = FirstWord(classes);
    if (!HasCls(word)) continue;
    // The blanks around both texts make only whole words match: removing "big" from "big bigger"
    // leaves "bigger".
    const std::string rest = ReplaceAll(fmt::format(" {} ", classes_), fmt::format(" {} ", word), " ");
    Change(classes_, Trim(rest));
  }
}

void TUniControl::SetClientEvent(std::string_view event, std::string_view function) {
  if (client_events_.Set(event, function)) Touch();
}

void TUniControl::set_shown_beside(std::vector<TUniControl*> controls) {
  const auto same = [](const Handle<TUniControl>& held, const TUniControl* control) {
    return held.get() == control;
  };
  // A held control that was freed reads as null and so differs from a live one, which makes the
  // list be stored and sent again.
  if (std::ranges::equal(shown_beside_, controls, same)) return;
  shown_beside_.assign(controls.begin(), controls.end());
  Touch();
}

void TUniControl::set_on_click(TNotifyEvent handler) {
  on_click_ = std::move(handler);
  // Function objects cannot be compared, so every call counts as a change, even one that sets the
  // same handler.
  Touch();
}

void TUniControl::Click() {
  // A copy, as the handler may replace itself.
  if (const TNotifyEvent handler = on_click_) handler(*this);
}

void TUniControl::SetFocus() { page().Command("focus", std::to_string(id())); }

void TUniControl::HandleEvent(std::string_view event, const TUniStrings&) {
  // The browser may send a click for a control that has since been hidden or disabled; Click
  // itself does not check.
  if (event == "click" && AcceptsInput()) Click();
}

void TUniControl::Destroying() {
  // Children belong to the form or frame, so freeing by ownership would miss them. The walk uses a
  // copy because each freed child leaves its parent.
  for (TUniControl* child : std::vector(children_)) child->Free();
  set_parent(nullptr);
}

void TUniControl::Describe(PropertyWriter& out) const {
  TComponent::Describe(out);
  out.Reference("parent", parent_);
  out.Box("box", {left(), top(), width(), height()});
  out.Flag("hidden", !visible_);
  out.Flag("disabled", !enabled_);
  out.Flag("rtl", rtl_);
  out.Flag("skipTab", skips_tab_);
  out.Flag("clickable", on_click_ != nullptr);
  out.Text("classes", classes_);
  out.Color("color", color_);
  out.Text("fontName", font_.name);
  out.Number("fontHeight", font_.height);
  out.Color("fontColor", font_.color);
  out.Number("fontStyle", font_.style);
  out.Text("textAlign", has_alignment() ? kAlignmentNames[alignment_] : "");
  out.Json("events", EventsJson(client_events_));
  // An empty message is still a JSON string, which keeps it apart from having no mask.
  out.Json("screenMask", screen_mask_ ? JsonString(*screen_mask_) : "");
  out.Json("shownBeside", IdsJson(shown_beside_));
}

void CaptionedControl::Define(const ControlDefinition& definition) {
  TUniControl::Define(definition);
  set_caption(definition.caption);
}

void CaptionedControl::Describe(PropertyWriter& out) const {
  TUniControl::Describe(out);
  out.Text("caption", caption_);
}

}  // namespace korvel
