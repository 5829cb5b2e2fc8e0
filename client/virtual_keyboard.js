// What the virtual keyboard's library leaves undone.

const isKey = ({ target }) => target.closest?.('#keyboardInputMaster');

function afterKey(input) {
  input.dispatchEvent(new Event('input', { bubbles: true }));
  if (!input.inputmask) return;
  // The keyboard moves the caret by one, unaware of the separators that the mask has put in.
  const typed = input.value.replace(/[^\p{L}\p{N}]*$/u, '').length;
  input.setSelectionRange(typed, typed);
}

export function watchVirtualKeyboard() {
  // The edit keeps the focus, or every key would cost a blur and a focus event.
  document.addEventListener('mousedown', (event) => isKey(event) && event.preventDefault(), true);
  document.addEventListener(
    'click',
    (event) => {
      const input = window.VKI_target;
      if (!input || event.target === input) return;
      // Its keys fire no event, and it learns to close only when it loads before the window does.
      if (isKey(event)) setTimeout(afterKey, 0, input);
      else window.VKI_close();
    },
    true,
  );
}
