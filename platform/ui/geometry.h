// Boxes, and the arithmetic of alignment and anchors. In a right-to-left form "left" counts from the right.
#pragma once

#include <cstdint>

namespace korvel {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  Size size() const { return {width, height}; }
  bool operator==(const Rect&) const = default;
};

// No edge or side of a control goes beyond this, so sums of a few of them cannot overflow.
inline constexpr int kMaxPixels = 1'000'000;

// In the order in which controls take their room.
enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Sides, combined with "|".
using TAnchors = uint8_t;
inline constexpr TAnchors akNone = 0, akLeft = 1, akTop = 2, akRight = 4, akBottom = 8, akAll = 15;

// Within kMaxPixels, and of no negative size.
Rect Clamped(const Rect& box);

// The box of a control that docks in `room`, which shrinks by what the control takes.
Rect Dock(const Rect& box, TAlign align, Rect& room);

// Where a box that stood in a parent of size `from` stands in one of size `to`.
Rect FollowAnchors(const Rect& box, TAnchors anchors, Size from, Size to);

}  // namespace korvel
