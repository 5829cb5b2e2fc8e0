// The load mask. The custom style sheet puts the theme's picture on the message box, or on a bare overlay.
import { create } from './dom.js';

const SLOW_START_MS = 600;

// Covers `parent` until the returned element is removed.
export function showMask(parent, message) {
  const text = create('div', 'x-mask-msg-text', { dir: 'auto' }, message);
  const content = message
    ? create('div', 'x-mask-msg', {}, create('div', 'x-mask-msg-inner', {}, text))
    : create('div', 'x-mask-overlay');
  return parent.appendChild(create('div', 'x-mask', { role: 'status', 'aria-label': message }, content));
}

let screenMask = null;
let waits = 0;

// Covers the whole page. Waits that overlap share one mask.
export async function maskUntil(done, message) {
  if (waits++ === 0) screenMask = showMask(document.body, message);
  await done;
  if (--waits === 0) screenMask.remove();
}

// Only for a slow start: its picture would otherwise just flash, and compete with the first drawing.
export async function withLoadingScreen(booted) {
  const screen = [
    create('div', '', { id: 'loading-mask' }),
    create('div', '', { id: 'loading' }, create('div', 'loading-indicator')),
  ];
  const timer = setTimeout(() => document.body.append(...screen), SLOW_START_MS);
  await booted;
  clearTimeout(timer);
  for (const element of screen) element.remove();
}
