// An edit's own input mask: "9" takes a digit, "A" a letter, and any other character stands for itself.

const SLOTS = { 9: /[0-9]/, A: /\p{L}/u };

// Persian and Arabic keyboards have digits of their own; both runs start at a multiple of 16.
export const westernDigits = (text) => text.replace(/[۰-۹٠-٩]/g, (digit) => digit.charCodeAt(0) % 16);

// As much of the text as fits. A fixed character appears with the one after it, so Backspace never sticks.
export function fitToMask(text, mask) {
  const typed = [...westernDigits(text)];
  let result = '';
  let fixed = '';
  for (const slot of mask) {
    if (!SLOTS[slot]) {
      fixed += slot;
      if (typed[0] !== slot) continue;
      typed.shift();
    } else {
      while (typed.length && !SLOTS[slot].test(typed[0])) typed.shift();
      if (!typed.length) break;
      fixed += typed.shift();
    }
    result += fixed;
    fixed = '';
  }
  return result;
}

export function applyMask(input, mask) {
  const fitted = fitToMask(input.value, mask);
  if (fitted === input.value) return;
  const caret = fitToMask(input.value.slice(0, input.selectionStart), mask).length;
  input.value = fitted;
  input.setSelectionRange(caret, caret);
}
