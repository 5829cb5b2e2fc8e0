import { addDays, addMonths, Calendar } from '../calendar.js';
import { formatDate, fullWidth, parseDate } from '../date_format.js';
import { create } from '../dom.js';
import { closePopup, isOpen, openPopupBy } from '../popup.js';
import { Field } from './edit.js';

const TIME_PATTERN = 'hh:mm:ss';

export class DatePicker extends Field {
  #popup = create('div', 'x-date-popup');
  #calendar = new Calendar((day) => this.#pickDay(day));
  #clock = create('input', 'x-input', { type: 'time', step: 1, oninput: () => this.#pickTime() });

  constructor(id) {
    super(id, 'x-date-picker x-has-trigger');
    this.input.addEventListener('keydown', (event) => this.#keyDown(event));
    this.input.addEventListener('blur', () => this.#markInvalid());
    this.addTrigger('x-open-calendar', 'Open', () => (isOpen(this.#popup) ? closePopup() : this.#open()));
  }

  get #pattern() {
    const pattern = [this.props.dateFormat, this.props.timeFormat].filter(Boolean).join(' ');
    // The jQuery date mask has room for whole numbers only.
    return this.input.inputmask ? fullWidth(pattern) : pattern;
  }

  get #moment() {
    return parseDate(this.input.value, this.#pattern);
  }

  draw(change) {
    super.draw(change);
    if ('text' in change) this.#markInvalid();
  }

  destroy() {
    if (isOpen(this.#popup)) closePopup();
    super.destroy();
  }

  #markInvalid() {
    this.input.setAttribute('aria-invalid', /\p{N}|\p{L}/u.test(this.input.value) && !this.#moment);
  }

  #open() {
    const moment = this.#moment ?? new Date();
    this.#calendar.show(moment);
    this.#clock.value = formatDate(moment, TIME_PATTERN);
    this.#popup.replaceChildren();
    if (this.props.dateFormat) this.#popup.append(this.#calendar.element);
    if (this.props.timeFormat) this.#popup.append(this.#clock);
    openPopupBy(this.#popup, this.element);
  }

  #write(moment) {
    this.enter(formatDate(moment, this.#pattern));
    this.#markInvalid();
  }

  #pickDay(day) {
    closePopup();
    this.input.focus();
    this.#write(day);
  }

  #pickTime() {
    if (!this.#clock.value) return;
    const [hour, minute, second = 0] = this.#clock.value.split(':').map(Number);
    this.#calendar.cursor.setHours(hour, minute, second);
    this.#calendar.show(this.#calendar.cursor);
    this.#write(this.#calendar.cursor);
  }

  #keyDown(event) {
    if (this.isLocked) return;
    const ahead = this.isRtl ? -1 : 1;
    const move = (add, amount) => () => this.#calendar.show(add(this.#calendar.cursor, amount));
    const actions = isOpen(this.#popup)
      ? {
          ArrowRight: move(addDays, ahead),
          ArrowLeft: move(addDays, -ahead),
          ArrowDown: move(addDays, 7),
          ArrowUp: move(addDays, -7),
          PageDown: move(addMonths, 1),
          PageUp: move(addMonths, -1),
          Enter: () => this.#pickDay(this.#calendar.cursor),
        }
      : { ArrowDown: () => this.#open() };
    if (!actions[event.key]) return;
    event.preventDefault();
    actions[event.key]();
  }
}
