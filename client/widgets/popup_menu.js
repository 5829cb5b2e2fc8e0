import { button, create, tabStops } from '../dom.js';
import { closePopup, isOpen, openPopupAt } from '../popup.js';
import { Control } from './control.js';

const STEPS = { ArrowDown: 1, ArrowUp: -1 };

// In the document only while it is open.
export class PopupMenu extends Control {
  constructor(id) {
    super(
      id,
      create('div', 'x-menu', { role: 'menu', tabIndex: -1, onkeydown: (event) => this.#keyDown(event) }),
    );
  }

  attach() {}

  place() {}

  destroy() {
    if (isOpen(this.element)) closePopup();
    super.destroy();
  }

  popUp(x, y) {
    const formerFocus = document.activeElement;
    const onClose = () => this.element.contains(document.activeElement) && formerFocus?.focus();
    openPopupAt(this.element, x, y, { onClose });
    this.element.focus();
  }

  #keyDown(event) {
    const step = STEPS[event.key];
    if (!step) return;
    event.preventDefault();
    const items = tabStops(this.element);
    (items[items.indexOf(document.activeElement) + step] ?? items[step > 0 ? 0 : items.length - 1])?.focus();
  }
}

export class MenuItem extends Control {
  constructor(id) {
    super(id, button('x-list-item', { role: 'menuitem' }));
    this.element.addEventListener('click', closePopup);
  }

  place() {}

  draw(change) {
    super.draw(change);
    if ('caption' in change) this.element.textContent = change.caption;
  }

  drawDisabled() {
    this.element.disabled = this.props.disabled;
  }
}
