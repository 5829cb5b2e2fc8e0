// SweetAlert boxes. Their script is loaded apart from the libraries, so that an error need not wait for them.
import { send } from './connection.js';
import { loadScript } from './libraries.js';
import { showMessage } from './message_box.js';

const SCRIPT = 'files/client/sweetalert2/sweetalert2.all.min.js';

let loading = null;
let latest = null;
let formerFocus = null;

export function preloadAlerts() {
  loading ??= loadScript(SCRIPT, { async: true }).then(() => {
    if (!window.Swal) loading = null;
  });
  return loading;
}

// The user must learn what happened to a payment even when the script cannot be had.
async function showPlainly({ title, html, showCancelButton }, answer) {
  const lines = `${title}\n\n${html}`.replace(/<br\s*\/?>/gi, '\n');
  await showMessage(new DOMParser().parseFromString(lines, 'text/html').body.textContent);
  answer(showCancelButton ? 'dismiss' : 'confirm', { reason: 'close' });
}

// SweetAlert's own way would take the focus back from a control that the answer's handler has chosen.
function restoreFocus() {
  if (document.activeElement === document.body) formerFocus?.focus({ preventScroll: true });
}

export async function showAlert(box) {
  const { target, ...options } = box;
  latest = box;
  const isReplaced = () => latest !== box;
  // The server would take a late answer for that of the newer box.
  const wanted = () => !isReplaced() || latest.target !== target;
  const answer = (event, params) => send({ target, event, params, wanted });
  await preloadAlerts();
  if (isReplaced()) return;
  if (!window.Swal) return showPlainly(options, answer);

  // The box stays, with its loader, until the reply; which may have put another box in its place.
  const confirmAndWait = () =>
    new Promise((resolve) => answer('confirm').then(() => isReplaced() || resolve(true)));
  if (!window.Swal.isVisible()) formerFocus = document.activeElement;
  const result = await window.Swal.fire({
    ...options,
    preConfirm: options.showLoaderOnConfirm ? confirmAndWait : undefined,
    returnFocus: false,
    didClose: restoreFocus,
    heightAuto: false,
    scrollbarPadding: false,
  });
  if (result.dismiss) answer('dismiss', { reason: result.dismiss });
  else if (result.isConfirmed && !options.showLoaderOnConfirm) answer('confirm');
}
