// Menus, lists and calendars that float above the forms. One is open at a time.
import { placeInView, viewSize } from './dom.js';

let current = null;

export const isOpen = (element) => current?.element === element;

// True when there was one to close.
export function closePopup() {
  if (!current) return false;
  const { element, onClose } = current;
  current = null;
  onClose?.();
  element.remove();
  return true;
}

export function openPopupAt(element, x, y, { anchor, onClose } = {}) {
  closePopup();
  current = { element, anchor, onClose };
  element.classList.add('x-popup');
  document.body.append(element);
  placeInView(element, x, y);
}

// Below the anchor, or above it when there is more room.
export function openPopupBy(element, anchor, onClose) {
  element.dir = getComputedStyle(anchor).direction;
  openPopupAt(element, 0, 0, { anchor, onClose });
  const box = anchor.getBoundingClientRect();
  const roomBelow = viewSize().height - box.bottom;
  const above = roomBelow < element.offsetHeight && box.top > roomBelow;
  placeInView(
    element,
    element.dir === 'rtl' ? box.right - element.offsetWidth : box.left,
    above ? box.top - element.offsetHeight : box.bottom,
  );
}

function closeUnlessInside({ target }) {
  if (!current?.element.contains(target) && !current?.anchor?.contains(target)) closePopup();
}

document.addEventListener('pointerdown', closeUnlessInside, true);
document.addEventListener('focusin', closeUnlessInside);
document.addEventListener(
  'scroll',
  ({ target }) => target.contains(current?.anchor ?? null) && closePopup(),
  true,
);
