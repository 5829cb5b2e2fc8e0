// What the mask library learns once it has loaded: Persian and Arabic digits are 0 to 9 in its masks too,
// as they are in an edit's own mask, instead of being dropped.
import { westernDigits } from './input_mask.js';

const EASTERN_DIGITS = [...'۰۱۲۳۴۵۶۷۸۹٠١٢٣٤٥٦٧٨٩'];

export function teachMaskLibrary() {
  window.Inputmask?.extendDefaults({
    // Each key, from the keyboard or from the browser's input events.
    substitutes: Object.fromEntries(EASTERN_DIGITS.map((digit) => [digit, westernDigits(digit)])),
    // A value that is set.
    onBeforeMask: (value) => (typeof value === 'string' ? westernDigits(value) : value),
    // What is pasted, before the mask's own treatment of it.
    onBeforePaste(text, options) {
      const western = westernDigits(text);
      const { onBeforeMask } = options;
      return typeof onBeforeMask === 'function' ? onBeforeMask.call(this, western, options) : western;
    },
  });
}
