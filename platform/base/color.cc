#include "platform/base/color.h"

#include <fmt/core.h>

#include <limits>

#include "platform/base/error.h"
#include "platform/base/number.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

struct NamedColor {
  std::string_view name;
  TColor color;
};

constexpr NamedColor kNamedColors[] = {
    {"clBlack", clBlack},       {"clMaroon", Rgb(0x800000)},     {"clGreen", Rgb(0x008000)},
    {"clOlive", Rgb(0x808000)}, {"clNavy", Rgb(0x000080)},       {"clPurple", Rgb(0x800080)},
    {"clTeal", Rgb(0x008080)},  {"clGray", Rgb(0x808080)},       {"clSilver", Rgb(0xC0C0C0)},
    {"clRed", Rgb(0xFF0000)},   {"clLime", Rgb(0x00FF00)},       {"clYellow", Rgb(0xFFFF00)},
    {"clBlue", Rgb(0x0000FF)},  {"clFuchsia", Rgb(0xFF00FF)},    {"clAqua", Rgb(0x00FFFF)},
    {"clWhite", clWhite},       {"clMoneyGreen", Rgb(0xC0DCC0)}, {"clSkyBlue", Rgb(0xA6CAF0)},
    {"clCream", Rgb(0xFFFBF0)}, {"clMedGray", Rgb(0xA0A0A4)},    {"clNone", clNone},
    {"clWindow", 0xFF000005},   {"clWindowText", 0xFF000008},    {"clBtnFace", 0xFF00000F},
};

}  // namespace

std::optional<TColor> TryStringToColor(std::string_view text) {
  const std::optional<int64_t> number = TryStrToInt64(text);
  if (number && *number >= std::numeric_limits<int32_t>::min() &&
      *number <= std::numeric_limits<TColor>::max()) {
    return static_cast<TColor>(*number);
  }
  for (const NamedColor& named : kNamedColors) {
    if (EqualsIgnoreCase(named.name, text)) return named.color;
  }
  return std::nullopt;
}

TColor StringToColor(std::string_view text) {
  if (const std::optional<TColor> color = TryStringToColor(text)) return *color;
  throw EConvertError(fmt::format("'{}' is not a valid color", text));
}

std::string ColorToString(TColor color) {
  for (const NamedColor& named : kNamedColors) {
    if (named.color == color) return std::string(named.name);
  }
  return fmt::format("${:08X}", color);
}

std::string CssColor(TColor color) { return color > clWhite ? "" : fmt::format("#{:06X}", Rgb(color)); }

}  // namespace korvel
