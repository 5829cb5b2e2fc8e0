/*
 * Builds a label's HTML caption from its hint: a link, a stacked or plain icon, the text beside an
 * icon, and a badge. RenderLabel starts from the whole caption, lets BuildCaption rewrite it, and
 * shortens it again if it was cut before. As passes repeat, BuildCaption takes off the badge and
 * the link of the last pass before it puts new ones on.
 */
#include "framework/layout/render/label_caption.h"

#include <fmt/core.h>

#include "framework/layout/bootstrap/radio_name.h"
#include "framework/layout/caption/dots.h"
#include "framework/layout/device.h"
#include "framework/layout/lookup.h"
#include "framework/layout/measures.h"
#include "framework/layout/render/caption_parts.h"
#include "framework/state/state.h"
#include "framework/text/hint.h"
#include "framework/text/html_color.h"
#include "framework/text/string_helpers.h"

namespace korvel {
namespace {

// Both the markup that AsLink writes and the mark by which WithoutLink knows it again. A link
// without this text is taken for part of the caption and stays whole.
constexpr std::string_view kLinkColoring = R"( target="_blank" onmouseover="this.style.color=')";

std::string_view WithoutLink(std::string_view caption) {
  if (!caption.starts_with("<a href=") || !caption.ends_with("</a>") || !Contains(caption, kLinkColoring)) {
    return caption;
  }
  caption.remove_suffix(std::string_view("</a>").size());
  // The first ">" behind the colouring closes the opening tag, so what follows it is the link's
  // text: "<a ...>Shop</a>" gives "Shop".
  return After(After(caption, kLinkColoring), ">");
}

std::string AsLink(TUniLabel& label, std::string_view hint, std::string_view caption) {
  // Set before the markup is built, because the onmouseout colour below is read back from the
  // label's font: leaving the link restores this colour.
  label.set_font_color(StringToColor(State().CONFIG_LAYOUT_LINK_COLOR));
  const std::string_view text = WithoutLink(caption);
  // The Bootstrap pass may have put an icon before the link.
  if (Contains(text, kLinkColoring)) return std::string(caption);

  std::string url = zk_GetCmdValue("label-link:", hint);
  if (url.empty()) url = zk_GetCmdValue("link:", hint);
  return fmt::format(R"(<a href="{}"{}{}';this.style.textDecoration='none';")"
                     R"( onmouseout="this.style.color='{}';">{}</a>)",
                     url, kLinkColoring, ColorNameToHtml(State().CONFIG_LAYOUT_LINKHOVER_COLOR),
                     ColorToHtml(label.font().color), text);
}

std::string SubValueOr(std::string_view key, std::string_view hint, std::string_view fallback) {
  std::string value = SplitValue(key, hint);
  return value.empty() ? std::string(fallback) : value;
}

std::string StackedIcon(std::string_view icon, std::string_view hint) {
  std::string front(icon);
  for (const std::string family : {"fas", "far", "fad", "fab", "fal"}) {
    // "fas-user" becomes "fas fa-user". An icon of none of these families is used as it stands, as
    // a ready list of classes.
    if (icon.starts_with(family)) front = family + " " + ReplaceAll(icon, family + "-", "fa-");
  }
  const std::string size = SplitValue("size:", hint);
  return fmt::format(R"(<span class="fa-stack {}">  <i class="fas fa-{} fa-stack-2x {}"></i>)"
                     R"(  <i class="{} fa-stack-1x fa-inverse"></i></span>)",
                     size.empty() ? "" : "fa-" + size, SubValueOr("type:", hint, "circle"),
                     SubValueOr("cls:", hint, "text-primary"), front);
}

// The icon's own words: a sub-key value would end at the hyphen of "fas-user" when no sub-key follows.
std::string StackedIconName(std::string_view hint) {
  const std::string whole = zk_GetCmdValue("ico-stack:", hint);
  return Contains(whole, ":") ? SplitValue("ico-stack:", hint) : whole;
}

std::string IconClassOf(std::string_view hint) {
  return zk_GetCmdValue(HasKey("cls-ico:", hint) ? "cls-ico:" : "cls:", hint);
}

std::string IconElement(std::string_view icon, std::string_view hint) {
  std::string_view size = "1x";
  for (const std::string_view word : {" 2x", " 3x", " 4x"}) {
    // The sizes are looked for in the whole hint, not just in the icon item, and the last match
    // wins: with " 2x" and " 4x" the icon gets "fa-4x". The substr drops the leading space, which
    // keeps "12x" from matching.
    if (Contains(hint, word)) size = word.substr(1);
  }
  return fmt::format(R"(<i class="{} {} fa-{}"></i>)", IconClassOf(hint),
                     IconClasses(Before(icon, "-"), RemoveAll(After(icon, "-"), size)), size);
}

std::string TextElement(TUniLabel& label, std::string_view hint, std::string_view text,
                        std::string_view badge) {
  // An empty text still gets its span, as the badge sits inside it.
  if (text.empty()) zk_RemoveCls(label, "align-btn-caption");
  const std::string classes = HasKey("cls-caption:", hint)
                                  ? IconClassOf(hint) + " " + zk_GetCmdValue("cls-caption:", hint)
                                  : zk_GetCmdValue("cls:", hint);
  const std::string attribute = classes.empty() ? "" : fmt::format(R"( class="{}")", Trim(classes));
  return fmt::format("<span{}>{}{}</span>", attribute, text, badge);
}

// The Bootstrap pass melts a badge into a heading's text, which must not get another.
bool TakesBadge(std::string_view caption, std::string_view hint) {
  return !Contains(caption, "badge") && !(hint.starts_with("bsh") && caption.starts_with("<h"));
}

// From the whole caption: a cut one would lose its markup, or lend an icon the cut text.
std::string BuildCaption(TUniLabel& label, std::string_view hint, std::string_view whole) {
  const std::string badge = BadgeOf(hint);
  const std::string icon = TakeIcon(label, hint);
  // The badge has to go before the link is looked at: WithoutLink expects "<a href=" at the very
  // start, where a badged caption has "<span>".
  std::string caption(WithoutBadge(whole));
  if (HasKey("label-link:", hint) || HasKey("link:", hint)) caption = AsLink(label, hint, caption);
  const bool keeps_text = KeepsTextBesideIcon(hint);
  const std::string text = keeps_text ? TextBesideIcon(label, hint, caption) : "";

  // A stacked icon wins over a plain one and replaces the caption, even where the hint keeps the
  // text beside the icon.
  if (const std::string stacked = StackedIconName(hint); !stacked.empty()) {
    caption = StackedIcon(stacked, hint);
  } else if (!icon.empty()) {
    caption = IconElement(icon, hint);
    // Returns here because TextElement has already put the badge inside the text's span; going on
    // could add a second one.
    if (keeps_text) return caption + TextElement(label, hint, text, badge);
  } else {
    // With no icon to carry them, the classes go to the label itself.
    zk_AddCls(label, IconClassOf(hint));
  }
  return TakesBadge(caption, hint) ? WithBadge(caption, badge) : caption;
}

// "bsswt:1" and "bschk:1" are the first state only: the 1 is used up, or a resize would undo a click.
void TakeFirstState(TUniLabel& label) {
  const std::string lower = AsciiLower(label.hint());
  const size_t at = lower.find(Contains(lower, "bsswt") ? "bsswt" : "bschk");
  // Seven characters are the five-letter key, its colon and one digit: "bsswt:1" leaves "1" and
  // goes on, "bsswt:0" stops here. The position found in the lower-case copy is used on the real
  // hint below, which works because lowering ASCII letters moves nothing.
  if (at == lower.npos || DigitsOnly(lower.substr(at, 7)) != "1") return;
  label.set_tag(kOptionOn);
  label.set_hint(std::string(label.hint()).replace(lower.find('1', at), 1, "0"));
}

}  // namespace

void RenderLabel(TUniLabel& label, std::string_view hint) {
  // Comes before the early return, so labels without a hint are shown as HTML too.
  label.set_text_conversion(txtHTML);
  if (hint.empty()) return;
  if (HasKey("label-wrap:", hint)) zk_AddCls(label, "zk-label-wrap");
  // Cut again as the geometry pass last did, so that the passes agree whichever runs last.
  const bool cut = IsCut(label);
  label.set_caption(BuildCaption(label, hint, WholeCaption(label)));
  if (cut) ShortenCaption(label, CurrentDevice());
  // Works on the label's own hint and not on the `hint` argument, since the used-up state has to
  // be written back to the control.
  TakeFirstState(label);
}

}  // namespace korvel
