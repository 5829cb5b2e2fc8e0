/*
 * Turns the icon, badge and text items of a hint into the strings that label and button captions
 * are put together from. BadgeOf makes the badge, WithBadge wraps it up with the caption, and
 * WithoutBadge undoes this on the next pass by looking for the same markup, so the three must
 * change together.
 */
#include "framework/layout/render/caption_parts.h"

#include <fmt/core.h>

#include "framework/layout/caption/store.h"
#include "framework/layout/caption/text.h"
#include "framework/layout/device.h"
#include "framework/layout/lookup.h"
#include "framework/layout/measures.h"
#include "framework/state/state.h"
#include "framework/text/hint.h"

namespace korvel {
namespace {

// From a field mapping such as "STATUS value=1:fas-check ds:orders", the icon of its first entry.
std::string FieldIcon(std::string_view mapping) {
  // The example shrinks to "STATUS value=1:fas-check", then to "value=1:fas-check" and, less the
  // six characters of "value=", to "1:fas-check", which leaves "fas-check".
  const std::string_view entry = DropChars(FirstWord(Trim(After(Before(mapping, " ds:"), " "))), 6);
  return std::string(Trim(Contains(entry, ":") ? After(entry, ":") : entry));
}

}  // namespace

std::string IconClasses(std::string_view family, std::string_view name) {
  return fmt::format("{} {}-{}", family, family.starts_with("fa") ? "fa" : "picto", name);
}

std::string TakeIcon(TUniControl& control, std::string_view hint) {
  std::string icon = zk_GetCmdValue("ico:", hint);
  if (Contains(icon, "rtl:")) {
    const std::string mirror_class = zk_GetCmdValue("rtl:", icon);
    if (State().RTL) zk_AddCls(control, mirror_class);
    // Taken out in left-to-right sessions too, or the sub-key would end up among the icon's class
    // names.
    icon = std::string(Trim(RemoveAll(icon, "rtl:" + mirror_class)));
  }
  return HasKey("field-ico:", hint) ? FieldIcon(zk_GetCmdValue("field-ico:", hint)) : icon;
}

std::string BadgeOf(std::string_view hint) {
  if (!Contains(hint, "badge:")) return "";
  const std::string badge = zk_GetCmdValue("badge:", hint);
  return fmt::format(R"({}{}">{}</span>)", kBadgeOpening, Trim(After(badge, "color:")), FirstWord(badge));
}

std::string WithBadge(std::string_view caption, std::string_view badge) {
  return badge.empty() ? std::string(caption) : fmt::format("<span>{}{}</span>", caption, badge);
}

std::string_view WithoutBadge(std::string_view caption) {
  const bool wrapped = caption.starts_with("<span>") && caption.ends_with("</span></span>") &&
                       Contains(caption, kBadgeOpening);
  return wrapped ? Before(After(caption, "<span>"), kBadgeOpening) : caption;
}

// Positions count from 1 and 0 means absent, so an "append" at the very start of the hint does not
// count.
bool KeepsTextBesideIcon(std::string_view hint) { return zk_PosOfCmd("append", hint) > 1; }

std::string TextBesideIcon(TUniControl& control, std::string_view hint, std::string_view caption) {
  if (!HasKey(kCaptionKey, hint) && !KeptCaption(control, Kept::kTextBesideIcon))
    KeepCaption(control, Kept::kTextBesideIcon, caption);
  // Asked after the caption has been kept, so that a device which hides the text does not lose it
  // for a later pass.
  if (NamesDevice(zk_GetCmdValue("caption-hide:", hint), CurrentDevice())) return "";
  return StoredTextBesideIcon(control);
}

}  // namespace korvel
