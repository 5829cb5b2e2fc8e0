#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// 0x00BBGGRR for a plain colour; larger values name a system colour or no colour at all.
using TColor = uint32_t;

// From the order that style sheets use: Rgb(0x0143A1).
constexpr TColor Rgb(uint32_t rrggbb) {
  return (rrggbb & 0xFF) << 16 | (rrggbb & 0xFF00) | (rrggbb >> 16 & 0xFF);
}

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;

// A colour name such as "clRed" in any letter case, or a number such as "$00373737".
// Throws EConvertError for any other text.
TColor StringToColor(std::string_view text);
// Nothing for text that is no colour.
std::optional<TColor> TryStringToColor(std::string_view text);

// The colour's name, or "$" and eight hexadecimal digits.
std::string ColorToString(TColor color);

// "#RRGGBB", or empty for a colour that is not plain, which leaves the choice to the style sheet.
std::string CssColor(TColor color);

}  // namespace korvel
