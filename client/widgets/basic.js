// Labels, buttons, panels and the scroll box.
import { button, create } from '../dom.js';
import { replaceMarkup } from '../markup.js';
import { staying } from '../navigation.js';
import { touches } from './component.js';
import { Control } from './control.js';

export class Label extends Control {
  constructor(id) {
    super(id, create('label', 'x-label'));
  }

  draw(change) {
    super.draw(change);
    const { element, props } = this;
    if ('fixedSize' in change) element.classList.toggle('x-fixed-size', props.fixedSize);
    if (!touches(change, 'caption', 'isHtml')) return;
    element.classList.toggle('x-html', Boolean(props.isHtml));
    if (props.isHtml) this.setHtml(props.caption ?? '');
    else element.textContent = props.caption ?? '';
  }

  drawColor() {
    this.element.style.backgroundColor = (this.props.opaque && this.props.color) || '';
  }

  setHtml(html) {
    // Without "for", a click anywhere in the label would press the first button in it.
    this.element.htmlFor = '';
    replaceMarkup(this.element, html);
  }
}

export class Button extends Control {
  #locked = false;

  constructor(id) {
    super(id, button('x-button'));
  }

  draw(change) {
    super.draw(change);
    if ('caption' in change) this.setHtml(change.caption);
  }

  setHtml(html) {
    this.element.innerHTML = html;
  }

  drawDisabled() {
    this.element.disabled = this.props.disabled || this.#locked;
  }

  async clicked(event) {
    if (!this.props.locks || !this.props.clickable) return super.clicked(event);
    const hadFocus = document.activeElement === this.element;
    this.#lock(true);
    await this.send('click');
    // The reply may have sent the browser to the bank: a second click would ask for a second payment.
    await staying();
    this.#lock(false);
    if (hadFocus && document.activeElement === document.body) this.focus();
  }

  #lock(locked) {
    this.#locked = locked;
    this.drawDisabled();
  }
}

export class Panel extends Control {
  #caption = create('span', 'x-panel-caption');

  constructor(id) {
    super(id, create('div', 'x-panel x-container'));
  }

  draw(change) {
    super.draw(change);
    if ('border' in change) this.element.classList.toggle('x-bordered', change.border);
    if ('html' in change) this.setHtml(change.html);
    if ('caption' in change) {
      this.#caption.textContent = change.caption;
      this.element.prepend(this.#caption);
    }
  }
}

export class ScrollBox extends Control {
  constructor(id) {
    super(id, create('div', 'x-scroll-box x-container x-scrolls'));
  }

  draw(change) {
    super.draw(change);
    if ('verticalOnly' in change) this.element.classList.toggle('x-vertical-only', change.verticalOnly);
  }

  scrollTo(x, y) {
    this.element.scrollTo(this.isRtl ? -x : x, y);
  }
}
