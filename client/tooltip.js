// Tooltips. An element has one at most, and one shows at a time.
import { create, placeInView, px } from './dom.js';

const SHOW_DELAY_MS = 300;
const DEFAULT_DISMISS_MS = 5000;
const POINTER_GAP = 16;

const tips = new WeakMap();
let shown = null;
let timer;
let pointer = { x: 0, y: 0 };

export function hideTooltip() {
  clearTimeout(timer);
  shown?.remove();
  shown = null;
}

function follow() {
  const below = pointer.y + POINTER_GAP;
  const fits = below + shown.offsetHeight <= innerHeight;
  const x = document.dir === 'rtl' ? pointer.x - shown.offsetWidth : pointer.x;
  placeInView(shown, x, fits ? below : pointer.y - POINTER_GAP - shown.offsetHeight);
}

function show(target) {
  if (!target.getClientRects().length) return;
  const { title, html = '', cls = '', width, dismissDelay = DEFAULT_DISMISS_MS } = tips.get(target);
  shown = create('div', `x-tip ${cls}`, { role: 'tooltip', dir: 'auto' });
  if (title) shown.append(create('div', 'x-tip-header', { innerHTML: title }));
  shown.append(create('div', 'x-tip-body', { innerHTML: html }));
  if (width) shown.style.width = px(width);
  document.body.append(shown);
  follow();
  timer = setTimeout(hideTooltip, dismissDelay);
}

function listen(target) {
  const note = (event) => (pointer = { x: event.clientX, y: event.clientY });
  target.addEventListener('mouseenter', (event) => {
    hideTooltip();
    note(event);
    timer = setTimeout(show, SHOW_DELAY_MS, target);
  });
  target.addEventListener('mousemove', (event) => {
    note(event);
    if (shown && tips.get(target).trackMouse) follow();
  });
  target.addEventListener('mouseleave', hideTooltip);
}

export function setTooltip(target, options) {
  if (!tips.has(target)) listen(target);
  tips.set(target, options);
}
