// The notice that covers the page while the server cannot be reached.
import { config } from './config.js';
import { button, create } from './dom.js';
import { restart } from './navigation.js';

let notice = null;

function show(detail) {
  hideNotice();
  const box = create('div', 'x-box', { dir: 'auto' }, create('strong', '', {}, config.errorText), detail);
  notice = document.body.appendChild(create('div', 'x-connection-notice', { role: 'alert' }, box));
}

export function showRetrying() {
  if (!notice) show(create('span', 'x-retrying', {}, config.retryText));
}

export function showGivenUp() {
  show(button('x-button x-primary', { onclick: restart, 'aria-label': 'Reload' }, '↻'));
}

export function hideNotice() {
  notice?.remove();
  notice = null;
}
