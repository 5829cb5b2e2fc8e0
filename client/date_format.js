// Dates in the patterns of the server's FormatDateTime.
import { westernDigits } from './input_mask.js';

const FIELDS = { y: 'year', m: 'month', d: 'day', h: 'hour', s: 'second' };
// A year of two digits below this lies in the 2000s.
const CENTURY_PIVOT = 50;

// Each piece is {field, length} or {text}. An "m" that follows an hour means minutes.
function piecesOf(pattern) {
  let previous;
  return (pattern.match(/y+|m+|d+|h+|s+|[^ymdhs]+/gi) ?? []).map((text) => {
    const field = FIELDS[text[0].toLowerCase()];
    if (!field) return { text };
    previous = field === 'month' && previous === 'hour' ? 'minute' : field;
    return { field: previous, length: text.length };
  });
}

const fieldsOf = (date) => ({
  year: date.getFullYear(),
  month: date.getMonth() + 1,
  day: date.getDate(),
  hour: date.getHours(),
  minute: date.getMinutes(),
  second: date.getSeconds(),
});

export function formatDate(date, pattern) {
  const values = fieldsOf(date);
  return piecesOf(pattern)
    .map(({ text, field, length }) => {
      if (!field) return text;
      if (field === 'year' && length <= 2) return String(values.year % 100).padStart(2, '0');
      return String(values[field]).padStart(length, '0');
    })
    .join('');
}

// Null when the text names no real moment. What the pattern lacks comes from the start of today.
export function parseDate(text, pattern) {
  const numbers = westernDigits(text).match(/\d+/g) ?? [];
  const fields = piecesOf(pattern).filter((piece) => piece.field);
  if (numbers.length !== fields.length) return null;
  const values = { ...fieldsOf(new Date()), hour: 0, minute: 0, second: 0 };
  fields.forEach(({ field }, index) => (values[field] = Number(numbers[index])));
  if (values.year < 100) values.year += values.year < CENTURY_PIVOT ? 2000 : 1900;

  const date = new Date(values.year, values.month - 1, values.day, values.hour, values.minute, values.second);
  return Object.entries(fieldsOf(date)).every(([field, value]) => values[field] === value) ? date : null;
}

// The pattern with two digits for days and months, and four for years.
export const fullWidth = (pattern) => pattern.replace(/y+/gi, 'yyyy').replace(/\b[dm]\b/gi, '$&$&');
