// Forms, their stacking, and frames.
import { create, px } from '../dom.js';
import { showMask } from '../load_mask.js';
import { closePopup } from '../popup.js';
import { touches } from './component.js';
import { Control } from './control.js';

const desktop = document.body.appendChild(create('div', 'x-desktop'));
const backdrop = create('div', 'x-backdrop');
// The forms on show, in the order in which they came.
const shown = new Set();
let lastActive;
let lastLayer = 0;

const topModal = () => [...shown].reverse().find((form) => form.props.modal);

// The form that gets the keys.
export function activeForm() {
  const forms = [...shown];
  return topModal() ?? forms.find((form) => form.element.contains(document.activeElement)) ?? forms.pop();
}

// After a reply: only the top modal form can be used, and the focus follows the top form.
export function settleForms() {
  const modal = topModal();
  const active = modal ?? [...shown].pop();
  if (active === lastActive && backdrop.isConnected === Boolean(modal)) return;
  lastActive?.rememberFocus();
  const isFirst = !lastActive;
  lastActive = active;

  closePopup();
  for (const form of shown) form.setCovered(Boolean(modal) && form !== modal);
  if (modal) {
    backdrop.style.zIndex = modal.element.style.zIndex;
    desktop.prepend(backdrop);
  } else {
    backdrop.remove();
  }
  if (modal || !isFirst) active?.takeFocus();
}

export class Form extends Control {
  // Modal forms lie above all others.
  static #FIRST_MODAL_LAYER = 1_000_000;

  #covered = false;
  #mask = null;
  #lastFocus = null;

  constructor(id) {
    super(id, create('div', 'x-form x-container', { tabIndex: -1 }));
  }

  get scopes() {
    return [window];
  }

  draw(change) {
    super.draw(change);
    const { element, props } = this;
    if (touches(change, 'widget', 'hidden', 'modal', 'parent')) this.#stack();
    if ('caption' in change) element.setAttribute('aria-label', props.caption);
    // Alerts, toasts and tips follow the form at the bottom, which is the main one.
    if ([...shown][0] === this) document.dir = props.rtl ? 'rtl' : 'ltr';
    if ('mask' in change) this.#drawMask();
  }

  destroy() {
    shown.delete(this);
    super.destroy();
  }

  attach() {
    if (this.parent) super.attach();
    else desktop.append(this.element);
  }

  // The style sheet keeps a form inside the window by these.
  place(box) {
    super.place(box);
    if (this.parent) return;
    const [, top, width, height] = box;
    this.element.style.setProperty('--width', px(width));
    this.element.style.top = `max(0px, min(${px(top)}, 100% - ${px(height)}))`;
  }

  drawDisabled() {
    super.drawDisabled();
    if (this.#covered) this.element.toggleAttribute('inert', true);
  }

  setCovered(covered) {
    this.#covered = covered;
    this.drawDisabled();
  }

  rememberFocus() {
    this.#lastFocus = this.element.contains(document.activeElement) ? document.activeElement : null;
  }

  takeFocus() {
    if (document.querySelector('.swal2-container')) return;
    if (this.#lastFocus?.isConnected) this.#lastFocus.focus();
    else if (this.props.modal) this.focusFirstInput();
    else this.focus();
  }

  #drawMask() {
    const { element, props } = this;
    this.#mask?.remove();
    this.#mask = props.mask === null ? null : showMask(element, props.mask);
    element.classList.toggle('x-masked', this.#mask !== null);
    // Over the part that is in view.
    if (this.#mask)
      this.#mask.style.transform = `translate(${px(element.scrollLeft)}, ${px(element.scrollTop)})`;
  }

  #stack() {
    const { element, props } = this;
    shown.delete(this);
    if (props.hidden || this.parent) return;
    shown.add(this);
    element.style.zIndex = ++lastLayer + (props.modal ? Form.#FIRST_MODAL_LAYER : 0);
    element.classList.toggle('x-modal', Boolean(props.modal));
    if (props.modal) element.setAttribute('role', 'dialog');
    this.setCovered(!props.modal && Boolean(topModal()));
  }
}

export class Frame extends Control {
  constructor(id) {
    super(id, create('div', 'x-frame x-container'));
  }

  get scopes() {
    return [...super.scopes, window];
  }
}
