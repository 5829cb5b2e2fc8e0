import { create, px } from '../dom.js';
import { closePopup, isOpen, openPopupBy } from '../popup.js';
import { Field } from './edit.js';

const STEPS = { ArrowDown: 1, ArrowUp: -1 };

export class ComboBox extends Field {
  #list = create('div', 'x-list', { role: 'listbox', onmousedown: (event) => event.preventDefault() });
  #cursor = -1;

  constructor(id) {
    super(id, 'x-combo-box x-has-trigger');
    this.input.setAttribute('role', 'combobox');
    this.input.addEventListener('keydown', (event) => this.#keyDown(event));
    this.addTrigger('x-open-list', 'Open', () => (isOpen(this.#list) ? closePopup() : this.#open()));
  }

  get #items() {
    return this.props.items ?? [];
  }

  draw(change) {
    super.draw(change);
    if ('items' in change && isOpen(this.#list)) this.#open();
  }

  destroy() {
    if (isOpen(this.#list)) closePopup();
    super.destroy();
  }

  #open() {
    this.#list.replaceChildren(
      ...this.#items.map((item) =>
        create('div', 'x-list-item', { role: 'option', onclick: () => this.#pick(item) }, item),
      ),
    );
    this.#list.style.minWidth = px(this.element.offsetWidth);
    openPopupBy(this.#list, this.element, () => this.input.setAttribute('aria-expanded', false));
    this.input.setAttribute('aria-expanded', true);
    this.#point(this.#items.indexOf(this.input.value));
  }

  #point(index) {
    this.#cursor = index;
    [...this.#list.children].forEach((option, place) =>
      option.setAttribute('aria-selected', place === index),
    );
    this.#list.children[index]?.scrollIntoView({ block: 'nearest' });
  }

  #pick(item) {
    closePopup();
    if (item !== undefined) this.enter(item);
  }

  #keyDown(event) {
    const step = STEPS[event.key];
    const open = isOpen(this.#list);
    if (this.isLocked || !(step || (open && event.key === 'Enter'))) return;
    event.preventDefault();
    if (!open) this.#open();
    else if (step) this.#point(Math.max(0, Math.min(this.#cursor + step, this.#items.length - 1)));
    else this.#pick(this.#items[this.#cursor]);
  }
}
