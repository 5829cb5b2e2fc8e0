// What the controls that take typing share, and the edit and the memo.
import { button, create, px } from '../dom.js';
import { applyMask } from '../input_mask.js';
import { components, touches } from './component.js';
import { Control } from './control.js';

// Read from the elements, since masks and the virtual keyboard change them without an event.
export function typedValues() {
  return [...components.values()]
    .filter((field) => field instanceof Field && field.isEdited)
    .map((field) => {
      const text = field.input.value;
      return { target: field.path, text, delivered: () => (field.serverText = text) };
    });
}

export class Field extends Control {
  serverText = '';
  #reportedText = '';

  constructor(id, className, input = create('input', '', { type: 'text', autocomplete: 'off' })) {
    super(id, create('div', `x-field ${className}`));
    this.input = input;
    input.id = `${this.element.id}-inputEl`;
    input.classList.add('x-input');
    this.element.append(input);
    // The jQuery mask swallows "input" events.
    for (const type of ['input', 'keyup', 'change']) input.addEventListener(type, () => this.typed());
  }

  get face() {
    return this.input;
  }

  get isEdited() {
    return this.input.value !== this.serverText;
  }

  get isLocked() {
    return Boolean(this.props.readOnly || this.props.disabled);
  }

  draw(change) {
    super.draw(change);
    const { input } = this;
    if ('emptyText' in change) input.placeholder = change.emptyText;
    if ('readOnly' in change) input.readOnly = change.readOnly;
    if ('text' in change) {
      input.value = change.text;
      this.serverText = this.#reportedText = input.value;
    }
  }

  drawDisabled() {
    super.drawDisabled();
    this.input.disabled = this.props.disabled;
  }

  fire(name) {
    if (name === 'change') this.typed();
    else super.fire(name);
  }

  typed() {
    if (this.input.value === this.#reportedText) return;
    this.#reportedText = this.input.value;
    this.events.call('change', this.input.value);
    if (this.props.reportsChange) this.send('change', { replaces: true });
  }

  // As if the user had typed it.
  enter(text) {
    this.input.value = text;
    this.typed();
  }

  // A small button at the end of the input, which leaves the focus there.
  addTrigger(className, label, action) {
    const onclick = () => {
      if (this.isLocked) return;
      this.input.focus();
      action();
    };
    const onmousedown = (event) => event.preventDefault();
    return this.element.appendChild(
      button(`x-trigger ${className}`, { tabIndex: -1, 'aria-label': label, onclick, onmousedown }),
    );
  }
}

export class Edit extends Field {
  #label = null;
  #clearButton = null;

  constructor(id) {
    super(id, 'x-edit');
  }

  draw(change) {
    super.draw(change);
    if ('password' in change) this.input.type = change.password ? 'password' : 'text';
    if (touches(change, 'fieldLabel', 'fieldLabelWidth', 'fieldLabelRight')) this.#drawLabel();
    if ('clearButton' in change) {
      this.#clearButton?.remove();
      this.#clearButton = change.clearButton
        ? this.addTrigger('x-clear', 'Clear', () => this.enter(''))
        : null;
      this.element.classList.toggle('x-has-trigger', change.clearButton);
    }
  }

  typed() {
    const mask = this.props.inputMask || this.config.inputMask;
    if (mask && this.isEdited) applyMask(this.input, mask);
    super.typed();
  }

  #drawLabel() {
    const { fieldLabel, fieldLabelWidth, fieldLabelRight } = this.props;
    this.#label?.remove();
    if (!fieldLabel) return;
    this.#label = create('label', 'x-field-label', { htmlFor: this.input.id, innerHTML: fieldLabel });
    this.#label.style.width = fieldLabelWidth ? px(fieldLabelWidth) : '';
    this.#label.style.textAlign = fieldLabelRight ? 'end' : '';
    this.element.prepend(this.#label);
  }
}

export class Memo extends Field {
  constructor(id) {
    super(id, 'x-memo', create('textarea'));
  }
}
