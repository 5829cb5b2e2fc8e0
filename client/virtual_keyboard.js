// What the virtual keyboard's library leaves undone.

const isKey = ({ target }) => target.closest?.('#keyboardInputMaster');

export function watchVirtualKeyboard() {
  // The edit keeps the focus, or every key would cost a blur and a focus event.
  document.addEventListener('mousedown', (event) => isKey(event) && event.preventDefault(), true);
  document.addEventListener(
    'click',
    (event) => {
      const input = window.VKI_target;
      if (!input || event.target === input) return;
      // Its keys fire no event, and it learns to close only when it loads before the window does.
      if (isKey(event)) setTimeout(() => input.dispatchEvent(new Event('input', { bubbles: true })));
      else window.VKI_close();
    },
    true,
  );
}
