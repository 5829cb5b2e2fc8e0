// The date picker's month view.
import { formatDate } from './date_format.js';
import { button, create } from './dom.js';

const SHOWN_DAYS = 42;
const STEPS = [
  ['«', -12, 'Previous year'],
  ['‹', -1, 'Previous month'],
  ['›', 1, 'Next month'],
  ['»', 12, 'Next year'],
];

const named = (date, options) => date.toLocaleDateString(undefined, { calendar: 'gregory', ...options });
const dayKey = (date) => formatDate(date, 'yyyy-mm-dd');

export function addDays(date, days) {
  const result = new Date(date);
  result.setDate(date.getDate() + days);
  return result;
}

// The 31st becomes the last day of a shorter month.
export function addMonths(date, months) {
  const result = new Date(date);
  result.setMonth(date.getMonth() + months);
  if (result.getDate() !== date.getDate()) result.setDate(0);
  return result;
}

export class Calendar {
  element = create('div', 'x-calendar', { onmousedown: (event) => event.preventDefault() });

  constructor(onPick) {
    this.onPick = onPick;
  }

  // Shows the month of `cursor`, with that day marked.
  show(cursor) {
    this.cursor = cursor;
    const first = addDays(cursor, 1 - cursor.getDate());
    const days = Array.from({ length: SHOWN_DAYS }, (_, index) => addDays(first, index - first.getDay()));
    const weekdays = days.slice(0, 7).map((day) => create('span', '', {}, named(day, { weekday: 'narrow' })));
    this.element.replaceChildren(
      this.header(),
      create('div', 'x-calendar-days', {}, ...weekdays, ...days.map((day) => this.dayButton(day))),
    );
  }

  header() {
    const steps = STEPS.map(([sign, months, label]) =>
      button(
        '',
        { tabIndex: -1, 'aria-label': label, onclick: () => this.show(addMonths(this.cursor, months)) },
        sign,
      ),
    );
    const title = create('strong', '', {}, named(this.cursor, { month: 'long', year: 'numeric' }));
    return create('div', 'x-calendar-header', {}, ...steps.slice(0, 2), title, ...steps.slice(2));
  }

  dayButton(day) {
    const cell = button(
      '',
      { tabIndex: -1, 'data-date': dayKey(day), onclick: () => this.onPick(day) },
      day.getDate(),
    );
    cell.classList.toggle('x-other-month', day.getMonth() !== this.cursor.getMonth());
    cell.classList.toggle('x-today', dayKey(day) === dayKey(new Date()));
    cell.classList.toggle('x-selected', dayKey(day) === dayKey(this.cursor));
    return cell;
  }
}
