// Where an element stands as the server lays the page out, and how much of the window shows it. The server
// knows no scrolling: its window coordinates are those of a page in which nothing is scrolled.
import { viewSize } from './dom.js';

const SCROLLING = ['auto', 'scroll'];

// Whether the user can scroll a box of that style along an axis: `overflowX` or `overflowY`.
export const scrollsAlong = (style, overflow) => SCROLLING.includes(style[overflow]);
const scrolls = (style) => scrollsAlong(style, 'overflowX') || scrollsAlong(style, 'overflowY');

// The corner from which the element's children are placed, on the screen now and in the server's layout:
// each scrolled ancestor has moved it by its own scroll. `fromRight` counts x from the window's right edge.
export function childOrigin(element, fromRight) {
  const box = element.getBoundingClientRect();
  let scrolledX = 0;
  let scrolledY = 0;
  for (let outer = element.parentElement; outer; outer = outer.parentElement) {
    scrolledX += outer.scrollLeft;
    scrolledY += outer.scrollTop;
  }
  // A scroll moves content by minus its scrollLeft, to the right in a right-to-left box too.
  const width = viewSize().width;
  const live = fromRight ? width - box.right + element.scrollLeft : box.left - element.scrollLeft;
  const laidOut = fromRight ? width - box.right - scrolledX : box.left + scrolledX;
  return {
    live: { x: live, y: box.top - element.scrollTop },
    laidOut: { x: laidOut, y: box.top + scrolledY },
  };
}

// The part of the window in which the element's children can be seen: the window, less what every box that
// scrolls around them cuts off. A panel that merely clips is the page's own design.
export function visibleArea(element) {
  const view = viewSize();
  const area = { left: 0, top: 0, right: view.width, bottom: view.height };
  for (let outer = element; outer && outer !== document.documentElement; outer = outer.parentElement) {
    if (!scrolls(getComputedStyle(outer))) continue;
    const box = outer.getBoundingClientRect();
    const left = box.left + outer.clientLeft;
    const top = box.top + outer.clientTop;
    Object.assign(area, {
      left: Math.max(area.left, left),
      top: Math.max(area.top, top),
      right: Math.min(area.right, left + outer.clientWidth),
      bottom: Math.min(area.bottom, top + outer.clientHeight),
    });
  }
  return area;
}

// A start, such as a left, that keeps `length` within `from` to `to` as far as it fits, and `margin` away from
// the far edge; a box too large for the area keeps its start at `from`.
export function heldWithin(start, length, from, to, margin) {
  return Math.max(from, Math.min(start, to - length - margin));
}
