/*
 * Turns a button's caption and hint into caption HTML, classes and a click handler. RenderButton
 * binds the click, strips the badge that an earlier pass wrapped around the caption, has ReadLook
 * split the text from its classes, and then has BuildCaption join icon, text and badge. The
 * stripping has to come before the reading, because passes repeat and start from the caption that
 * the last one wrote.
 */
#include "framework/layout/render/button_caption.h"

#include <fmt/core.h>

#include "framework/layout/layout_services.h"
#include "framework/layout/lookup.h"
#include "framework/layout/measures.h"
#include "framework/layout/render/caption_parts.h"
#include "framework/layout/render/side_buttons.h"
#include "framework/text/hint.h"

namespace korvel {
namespace {

constexpr struct {
  std::string_view key;
  void (LayoutServices::*handler)(TComponent&);
} kClickHandlers[] = {
    {kLinkButton.key, &LayoutServices::DynamicOnClickLink},
    {kDialButton.key, &LayoutServices::DynamicOnClickDial},
    {kMailButton.key, &LayoutServices::DynamicOnClickMail},
};

// The first key of the table that the hint has wins, so a hint with two of them gets one handler;
// with none the button keeps the handler it has. The lambda may hold a reference to the entry
// because the table has static storage.
void BindClick(TUniControl& button, std::string_view hint) {
  for (const auto& action : kClickHandlers) {
    if (!HasKey(action.key, hint)) continue;
    return button.set_on_click([&action](TComponent& sender) { (Services().*action.handler)(sender); });
  }
}

struct Look {
  std::string caption;
  std::optional<std::string> classes;
};

// "Save__ButtonGreen", as the caption or behind "zkbtn_" in the hint, is a caption and its class.
Look ReadLook(std::string_view caption, std::string_view hint) {
  constexpr std::string_view kMarker = "zkbtn_";
  const std::string_view source = Contains(hint, kMarker) ? Before(After(hint, kMarker), "|") : caption;
  if (Contains(source, "__")) {
    // The class is cut to 50 characters. A "zkbtn_" item without "__" does not get here, and the
    // button's own caption is used instead.
    return {std::string(Before(source, "__")), std::string(FirstChars(After(source, "__"), 50))};
  }
  if (!Contains(hint, "cls:")) return {std::string(caption), std::nullopt};
  return {std::string(caption), std::string(Trim(Before(After(hint, "cls:"), "|")))};
}

std::string IconElement(std::string_view icon, std::string_view hint) {
  // "fas-user 2x" gives size 2 and so the classes "fas fa-user fa-2x"; the max below keeps the
  // size from falling under 1.
  const int size = DigitsIn(After(icon, " "));
  return fmt::format(R"(<i class="{} fa-{}x {}"></i>)", IconClasses(Before(icon, "-"), WordAfter(icon, "-")),
                     std::max(size, 1), zk_GetCmdValue("cls-ico:", hint));
}

std::string TextElement(std::string_view hint, std::string_view text, std::string_view badge) {
  std::string classes = text.empty() ? "align-btn-caption-remove" : "align-btn-caption";
  if (HasKey("cls-caption:", hint)) {
    classes = zk_GetCmdValue("cls:", hint) + " " + zk_GetCmdValue("cls-caption:", hint);
  }
  return fmt::format(R"(<span class="{}">{}{}</span>)", classes, text, badge);
}

std::string Arrange(const std::string& icon, const std::string& text, std::string_view icon_position) {
  if (icon_position == "up") return icon + "<br>" + text;
  if (icon_position == "down") return text + "<br>" + icon;
  if (icon_position == "right") return text + "  " + icon;
  return icon + text;
}

std::string BuildCaption(TUniControl& button, std::string_view hint, std::string_view caption) {
  const std::string badge = BadgeOf(hint);
  const std::string icon = TakeIcon(button, hint);
  const bool keeps_text = KeepsTextBesideIcon(hint);
  const std::string text = keeps_text ? TextBesideIcon(button, hint, caption) : "";

  // Without an icon the caption itself is shown, so "caption-hide:" has an effect only next to an
  // icon.
  if (icon.empty()) return WithBadge(caption, badge);
  if (!keeps_text) return IconElement(icon, hint) + badge;
  return Arrange(IconElement(icon, hint), TextElement(hint, text, badge), zk_GetCmdValue("ico-pos:", hint));
}

}  // namespace

void RenderButton(TUniCustomButton& button, std::string_view hint) {
  // Done ahead of the early return, so that an enabled button without a hint loses the class too.
  if (button.enabled()) zk_RemoveCls(button, "disabled");
  if (hint.empty() && !Contains(button.caption(), "__")) return;

  BindClick(button, hint);
  if (HasKey("ico-pos:", hint)) zk_AddCls(button, "zk-ico-pos");
  const Look look = ReadLook(WithoutBadge(button.caption()), hint);
  button.set_caption(BuildCaption(button, hint, look.caption));
  if (!look.classes) return;
  zk_AddCls(button, *look.classes);
  if (!button.enabled()) zk_AddCls(button, "disabled");
}

}  // namespace korvel
