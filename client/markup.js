// HTML from the server. The libraries look for their attributes only when the page loads, so what comes later
// is handed to them here.
import { afterLibraries } from './libraries.js';

const CAROUSELS = '[data-bs-ride="carousel"]';
const FOCUSABLE = 'a[href], button, input';

function maskInput(input) {
  // The other mask library reads an empty "data-mask" as a mask that takes no character.
  window.jQuery?.(input).unmask?.();
  window.Inputmask?.extendAliases({ 'dd/mm/yyyy': { alias: 'datetime', inputFormat: 'dd/mm/yyyy' } });
  window.Inputmask?.().mask(input);
}

function activate(root) {
  for (const carousel of root.querySelectorAll(CAROUSELS)) {
    afterLibraries(() => carousel.isConnected && window.bootstrap?.Carousel.getOrCreateInstance(carousel));
  }
  for (const input of root.querySelectorAll('[data-inputmask]')) afterLibraries(() => maskInput(input));
  // The server turns the page; following the link would only add a step to the browser's history.
  for (const tab of root.querySelectorAll('a[data-toggle="pill"]')) {
    tab.addEventListener('click', (event) => event.preventDefault());
  }
}

// Switches and tab bars are drawn anew after every click, and the keyboard keeps its place in them.
export function replaceMarkup(root, html) {
  const focused = [...root.querySelectorAll(FOCUSABLE)].indexOf(document.activeElement);
  for (const carousel of root.querySelectorAll(CAROUSELS)) {
    window.bootstrap?.Carousel.getInstance(carousel)?.pause();
  }
  root.innerHTML = html;
  root.querySelectorAll(FOCUSABLE)[focused]?.focus({ preventScroll: true });
  activate(root);
}
