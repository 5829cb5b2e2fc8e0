#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/ui/component.h"
#include "platform/ui/geometry.h"
#include "platform/ui/handle.h"

namespace korvel {

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };

// Styles, combined with "|".
using TFontStyles = uint8_t;
inline constexpr TFontStyles fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;

// An empty name, a height of 0 and clNone leave the choice to the style sheet.
struct TFont {
  std::string name = {};
  int height = 0;  // pixels
  TColor color = clNone;
  TFontStyles style = fsNone;
  bool operator==(const TFont&) const = default;
};

// What a form's definition says of any control; setters do the rest.
struct ControlDefinition {
  std::string_view name = {};
  Rect bounds = {};
  TAlign align = alNone;
  TAnchors anchors = akLeft | akTop;
  std::string_view hint = {};
  std::string_view caption = {};
  TFont font = {};
  TAlignment alignment = taLeftJustify;
  TColor color = clNone;
  std::string_view cls = {};
  int tag = 0;
  bool visible = true;
  bool enabled = true;
};

// A component that the browser draws. Exactly these have a hint. Any control can be a parent.
class TUniControl : public TComponent {
 public:
  // Makes a child control, owned by this control's form or frame.
  template <typename T>
  T& Add(const ControlDefinition& definition) {
    T& control = DefinitionOwner().template Own<T>(definition.name);
    control.Define(definition);
    control.set_parent(this);
    return control;
  }
  // Applies everything but the name; forms and frames call it on themselves.
  virtual void Define(const ControlDefinition& definition);

  // Holds directives for the layout engine, and never reaches the browser.
  const std::string& hint() const { return hint_; }
  void set_hint(std::string_view hint) { hint_ = hint; }

  TUniControl* parent() const { return parent_; }
  // Throws EComponentError when the control would lie inside itself. A parent frees its children with it.
  void set_parent(TUniControl* parent);
  const std::vector<TUniControl*>& children() const { return children_; }

  // Alignment wins over these setters. Values are held within kMaxPixels, and sizes at 0 or more.
  const Rect& bounds() const { return bounds_; }
  int left() const { return bounds_.left; }
  int top() const { return bounds_.top; }
  int width() const { return bounds_.width; }
  int height() const { return bounds_.height; }
  void set_bounds(const Rect& bounds);
  void set_left(int left) { set_bounds({left, top(), width(), height()}); }
  void set_top(int top) { set_bounds({left(), top, width(), height()}); }
  void set_width(int width) { set_bounds({left(), top(), width, height()}); }
  void set_height(int height) { set_bounds({left(), top(), width(), height}); }

  TAlign align() const { return align_; }
  void set_align(TAlign align);
  TAnchors anchors() const { return anchors_; }
  void set_anchors(TAnchors anchors);
  // Places the children by their alignment and anchors. Every change that calls for it does so itself.
  void Realign() { AlignChildren(nullptr); }

  bool visible() const { return visible_; }
  void set_visible(bool visible);
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled) { Change(enabled_, enabled); }
  // Whether the user can get at it: it and all its parents, up to a form, are shown and enabled.
  bool AcceptsInput() const;

  TColor color() const { return color_; }
  void set_color(TColor color) { Change(color_, color); }

  const TFont& font() const { return font_; }
  void set_font(const TFont& font) { Change(font_, font); }
  void set_font_name(std::string_view name) { Change(font_.name, name); }
  void set_font_color(TColor color) { Change(font_.color, color); }
  void set_font_style(TFontStyles style) { Change(font_.style, style); }
  // In points.
  int font_size() const;
  void set_font_size(int points);

  // Of the control's text; it counts only for the kinds that have one.
  virtual bool has_alignment() const { return false; }
  TAlignment alignment() const { return alignment_; }
  void set_alignment(TAlignment alignment) { Change(alignment_, alignment); }

  // Children run in their parent's direction unless they are right-to-left themselves.
  bool rtl() const { return rtl_; }
  void set_rtl(bool rtl) { Change(rtl_, rtl); }

  bool tab_stop() const { return !skips_tab_; }
  void set_tab_stop(bool tab_stop) { Change(skips_tab_, !tab_stop); }

  // CSS classes of the control's element, separated by blanks.
  void AddCls(std::string_view classes);
  void RemoveCls(std::string_view classes);
  bool HasCls(std::string_view one_class) const;

  // Handlers that run in the browser, as function texts by event name, such as "afterrender".
  const TUniStrings& client_events() const { return client_events_; }
  void SetClientEvent(std::string_view event, std::string_view function);

  // With a screen mask, the load mask shows this message while an event of the control is under way.
  const std::optional<std::string>& screen_mask() const { return screen_mask_; }
  void set_screen_mask(std::string_view message) { Change(screen_mask_, message); }

  // The controls that this one is shown beside. When it glides, the browser scrolls the first of them into
  // view, and the others and this one with it as far as they fit.
  void set_shown_beside(std::vector<TUniControl*> controls);

  void set_on_click(TNotifyEvent handler);
  // Runs the click handler whatever the control's state; see AcceptsInput.
  void Click();
  void SetFocus();

  void HandleEvent(std::string_view event, const TUniStrings& params) override;

 protected:
  void Destroying() override;
  void Describe(PropertyWriter& out) const override;

  // The room for aligned children.
  virtual Rect ClientRect() const { return {0, 0, width(), height()}; }
  virtual TComponent& DefinitionOwner() { return *owner(); }
  virtual bool StandsAlone() const { return false; }
  virtual bool ShowsChild(const TUniControl& /*child*/) const { return true; }
  virtual void ChildrenChanged() {}
  virtual void ParentChanged() {}

 private:
  bool IsDocked() const { return align_ != alNone && parent_; }
  void Place(const Rect& bounds);
  void RememberAnchorBase();
  void AlignChildren(const TUniControl* newcomer);

  TUniControl* parent_ = nullptr;
  std::vector<TUniControl*> children_;
  std::string hint_;
  std::string classes_;
  TFont font_;
  TUniStrings client_events_;
  std::optional<std::string> screen_mask_;
  std::vector<Handle<TUniControl>> shown_beside_;
  TNotifyEvent on_click_;
  Rect bounds_;
  // The box as it was last set, and the parent's size then: anchors work from these, so that a parent
  // that shrinks to nothing and grows again gives its children their old places.
  Rect anchor_box_;
  Size anchor_parent_size_;
  TColor color_ = clNone;
  TAlign align_ = alNone;
  TAnchors anchors_ = akLeft | akTop;
  TAlignment alignment_ = taLeftJustify;
  bool visible_ = true;
  bool enabled_ = true;
  bool rtl_ = false;
  bool skips_tab_ = false;
};

// A control with a caption: label, button, panel, tab sheet, menu item or form.
class CaptionedControl : public TUniControl {
 public:
  void Define(const ControlDefinition& definition) override;

  const std::string& caption() const { return caption_; }
  void set_caption(std::string_view caption) { Change(caption_, caption); }

 protected:
  void Describe(PropertyWriter& out) const override;

 private:
  std::string caption_;
};

}  // namespace korvel
