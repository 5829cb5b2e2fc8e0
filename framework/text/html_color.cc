#include "framework/text/html_color.h"

#include <fmt/core.h>

#include "platform/base/number.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

// Red comes first in a style sheet and last in a colour value.
std::string ReversePairs(std::string_view digits) {
  const auto pair = [digits](size_t index) { return FirstChars(DropChars(digits, 2 * index), 2); };
  return fmt::format("{}{}{}", pair(2), pair(1), pair(0));
}

}  // namespace

TColor HtmlToColor(std::string_view text, TColor fallback) {
  if (!text.starts_with('#')) return clNone;
  return static_cast<TColor>(TryStrToInt64("$" + ReversePairs(text.substr(1))).value_or(fallback));
}

std::string ColorToHtml(TColor color) { return "#" + ReversePairs(fmt::format("{:06X}", color)); }

std::string ColorNameToHtml(std::string_view name) { return ColorToHtml(StringToColor(name)); }

}  // namespace korvel
