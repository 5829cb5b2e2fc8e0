#include "framework/layout/render/tooltip.h"

#include <fmt/core.h>

#include "framework/layout/measures.h"
#include "framework/text/hint.h"
#include "framework/text/string_helpers.h"
#include "platform/base/number.h"

namespace korvel {
namespace {

std::string StyleClasses(const std::string& style) {
  if (style.empty() || !Contains("gray success info warning danger", RemoveAll(style, "-light")))
    return style;
  if (Contains(style, "-light")) return fmt::format("zk-tip-{0} zk-tip-title-{0} zk-tip-text-{0}", style);
  return fmt::format("zk-tip-{}{}", style, Contains(style, "gray") ? "" : " zk-tip-text-black");
}

// A script string. Hints may hold escapes of their own, such as \' or \n, and those keep their meaning.
std::string Quoted(std::string_view text, char quote) {
  std::string script(1, quote);
  bool escaped = false;
  for (const char c : CrLfToSpace(text)) {
    if (c == quote && !escaped) script += '\\';
    script += c;
    escaped = c == '\\' && !escaped;
  }
  if (escaped) script += '\\';
  return script + quote;
}

}  // namespace

Tooltip ReadTooltip(std::string_view hint) {
  Tooltip tooltip = {.text = " " + zk_GetCmdValue("hint:", hint)};
  const auto take_sub_key = [&](const std::string& key) {
    if (!HasKey(key, hint)) return std::string();
    std::string value = SplitValue(key, hint);
    tooltip.text = RemoveAll(tooltip.text, key + value);
    return value;
  };
  tooltip.title = take_sub_key("t:");
  tooltip.width = StrToIntDef(take_sub_key("w:"), 0);
  tooltip.dismiss_delay = StrToIntDef(take_sub_key("d:"), 0);
  take_sub_key("a:");
  tooltip.classes = StyleClasses(take_sub_key("c:"));
  return tooltip;
}

void AttachTooltip(TUniControl& control, const Tooltip& tooltip) {
  std::string options;
  if (tooltip.width > 0) options += fmt::format(" width: {}, ", tooltip.width);
  if (!tooltip.title.empty()) options += fmt::format(" title: {},", Quoted(tooltip.title, '\''));
  if (!tooltip.classes.empty()) options += fmt::format(" cls: {},", Quoted(tooltip.classes, '\''));
  if (tooltip.dismiss_delay > 0) options += fmt::format(" dismissDelay: {}, ", tooltip.dismiss_delay);
  control.SetClientEvent("afterrender",
                         fmt::format("function afterrender(sender, eOpts){{Ext.create('Ext.tip.ToolTip',{{"
                                     "  target: sender.getEl(),    trackMouse: true,{}   html: {}}})}}",
                                     options, Quoted(tooltip.text, '"')));
}

}  // namespace korvel
