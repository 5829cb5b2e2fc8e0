// "scale:", a size worked out from the screen or another control, such as "scale:parent w:50% h:80 off:10".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/layout/device.h"
#include "framework/layout/measures.h"

namespace korvel {

// The item without its "-off" words; nothing when one of them switches it off for this device.
std::optional<std::string> ScaleItemFor(std::string_view item, Device device);

struct ScaleSetting {
  Rect box;
  Size reference;
  Size screen;
  Device device;
  int grid_offset;
  HeightLookup height_of;
};

// A side that the item does not give, or gives as 0 or less, keeps its size. Throws EConvertError for a
// width with a term that is no number.
Size ScaledSize(std::string_view item, const ScaleSetting& setting);

}  // namespace korvel
