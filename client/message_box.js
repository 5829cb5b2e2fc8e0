// The plain message box. Messages show one after the other.
import { button, create } from './dom.js';

const texts = [];
let lastClosed = Promise.resolve();

function open(text) {
  const ok = button('x-button x-primary', { onclick: () => dialog.close() }, 'OK');
  const dialog = create(
    'dialog',
    'x-message-box x-box',
    { role: 'alertdialog' },
    create('div', 'x-message-text', { dir: 'auto' }, text),
    ok,
  );
  document.body.appendChild(dialog).showModal();
  ok.focus();
  return new Promise((resolve) => {
    dialog.onclose = () => {
      dialog.remove();
      texts.shift();
      resolve();
    };
  });
}

// Resolves when the user has closed it. A text that is waiting already is not shown twice.
export function showMessage(text) {
  if (texts.includes(text)) return lastClosed;
  texts.push(text);
  lastClosed = lastClosed.then(() => open(text));
  return lastClosed;
}
