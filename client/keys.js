// Keys that concern a whole form: monitored keys, Esc, Enter as navigation, and Tab inside a modal form.
import { tabStops } from './dom.js';
import { closePopup } from './popup.js';
import { activeForm } from './widgets/form.js';

const ESCAPE = 27;

const isBoxOpen = () => document.querySelector('.x-message-box, .swal2-container') !== null;
const shiftState = (event) => event.shiftKey * 1 + event.altKey * 2 + event.ctrlKey * 4;

function ruleFor({ keys }, code) {
  if (!keys) return { report: code === ESCAPE, browserActs: true };
  const range = keys.ranges.find(([first, last]) => code >= first && code <= last);
  if (range) return { report: true, browserActs: range[2] };
  return { report: code === ESCAPE || keys.enableAll, browserActs: keys.handleAll };
}

function moveFocus(form, event) {
  event.preventDefault();
  const stops = tabStops(form.element);
  const index = stops.indexOf(event.target);
  const next = event.shiftKey
    ? (stops[index - 1] ?? stops[stops.length - 1])
    : (stops[index + 1] ?? stops[0]);
  next?.focus();
  if (next?.matches('input')) next.select();
}

function wouldLeave(form, { target, shiftKey }) {
  if (target.closest('.x-popup')) return false;
  const stops = tabStops(form.element);
  return (
    target === form.element ||
    !form.element.contains(target) ||
    target === stops[shiftKey ? 0 : stops.length - 1]
  );
}

// Runs first, as alerts keep their keys to themselves.
function holdBackBrowser(event) {
  const form = activeForm();
  if (form && !ruleFor(form.props, event.keyCode).browserActs) event.preventDefault();
  if (event.key === 'Escape' && closePopup()) event.stopPropagation();
}

function passToForm(event) {
  const form = activeForm();
  if (!form || isBoxOpen() || event.target.closest('.swal2-container')) return;
  const { props } = form;
  if (props.keyPreview && ruleFor(props, event.keyCode).report) {
    form.send('keydown', { params: { key: event.keyCode, shift: shiftState(event) } });
  }
  if (event.defaultPrevented) return;
  const navigates = event.key === 'Enter' && props.navigateKeys && event.target.matches('.x-form input');
  if (navigates || (event.key === 'Tab' && props.modal && wouldLeave(form, event))) moveFocus(form, event);
}

export function watchKeys() {
  addEventListener('keydown', holdBackBrowser, true);
  addEventListener('keydown', passToForm);
}
