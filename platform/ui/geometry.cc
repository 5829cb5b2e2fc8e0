/*
 * Computes boxes for docking and anchoring without knowing any control. Dock is called once per
 * docked control and passes the shrinking room on to the next, while FollowAnchors works from a
 * remembered box and parent size. Both clamp their results only at the end, so steps in between
 * may go negative.
 */
#include "platform/ui/geometry.h"

#include <algorithm>

namespace korvel {
namespace {

void FollowAxis(int& start, int& length, bool near_side, bool far_side, int growth) {
  if (near_side && far_side) {
    length += growth;
  } else if (far_side) {
    start += growth;
  } else if (!near_side) {
    // Tied to neither side, the box keeps its middle in place relative to the parent: growth of
    // 101 moves it by 50, as the division drops the half.
    start += growth / 2;
  }
}

}  // namespace

Rect Clamped(const Rect& box) {
  return {std::clamp(box.left, -kMaxPixels, kMaxPixels), std::clamp(box.top, -kMaxPixels, kMaxPixels),
          std::clamp(box.width, 0, kMaxPixels), std::clamp(box.height, 0, kMaxPixels)};
}

Rect Dock(const Rect& box, TAlign align, Rect& room) {
  Rect docked = room;
  if (align == alTop || align == alBottom) {
    docked.height = box.height;
    room.height -= box.height;
    if (align == alTop) room.top += box.height;
    // Uses the height that is already reduced: in a room from 0 to 100, a box 30 high leaves 70
    // and stands at 70. alClient reaches neither branch, so it takes the whole room and leaves it
    // unchanged.
    if (align == alBottom) docked.top += room.height;
  } else if (align == alLeft || align == alRight) {
    docked.width = box.width;
    room.width -= box.width;
    if (align == alLeft) room.left += box.width;
    if (align == alRight) docked.left += room.width;
  }
  room = Clamped(room);
  return Clamped(docked);
}

Rect FollowAnchors(const Rect& box, TAnchors anchors, Size from, Size to) {
  Rect moved = box;
  FollowAxis(moved.left, moved.width, anchors & akLeft, anchors & akRight, to.width - from.width);
  FollowAxis(moved.top, moved.height, anchors & akTop, anchors & akBottom, to.height - from.height);
  return Clamped(moved);
}

}  // namespace korvel
