#include "framework/layout/animation.h"

#include <fmt/core.h>

#include <span>
#include <utility>

#include "platform/base/number.h"
#include "platform/server/session.h"

namespace korvel {
namespace {

constexpr std::string_view kEases[] = {"",       "power1", "power2", "power3", "power4", "back", "elastic",
                                       "bounce", "rough",  "slow",   "steps",  "circ",   "expo", "sine"};
constexpr std::string_view kDirections[] = {"in", "out", "inout"};

std::string_view NameAt(std::span<const std::string_view> names, int index) {
  return index >= 0 && std::cmp_less(index, names.size()) ? names[index] : "";
}

std::string EaseMember(const Tween& tween) {
  if (tween.Ease == 0) return "";
  return fmt::format(R"js(ease: "{}.{}({})", )js", NameAt(kEases, tween.Ease),
                     NameAt(kDirections, tween.EaseDir), tween.EaseParam);
}

std::string MemberIfPositive(std::string_view name, std::string_view value) {
  return StrToIntDef(value, 0) > 0 ? fmt::format(", {}: {}", name, value) : "";
}

}  // namespace

void zk_JQueryAnimate(const TComponent& Control, std::string_view Prop, std::string_view Value,
                      std::string_view Duration, std::string_view Callback) {
  const std::string on_end = Callback.empty() ? "" : fmt::format(", function() {{ {}}}", Callback);
  UniSession().AddJS(fmt::format(R"js($("#{}").animate({{ {}: "{}"}} , {}{});)js", Control.JSId(), Prop,
                                 Value, Duration, on_end));
}

void zk_GsapTween(const TComponent& Control, const Tween& tween) {
  UniSession().AddJS(fmt::format("gsap.to({}, {{  duration: {}, {}  {}:{}{}{}}});", Control.JSId(),
                                 tween.Duration, EaseMember(tween), tween.Prop, tween.Value,
                                 MemberIfPositive("rotate", tween.Rotate),
                                 MemberIfPositive("scale", tween.Scale)));
}

}  // namespace korvel
