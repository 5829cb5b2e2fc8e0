// Small helpers for the document.

// `properties` are those of the element; a name with a hyphen, and `role`, is an attribute.
export function create(tag, className, properties = {}, ...children) {
  const element = document.createElement(tag);
  if (className) element.className = className;
  for (const [name, value] of Object.entries(properties)) {
    if (name === 'role' || name.includes('-')) element.setAttribute(name, value);
    else element[name] = value;
  }
  element.append(...children);
  return element;
}

export const button = (className, properties, ...children) =>
  create('button', className, { type: 'button', ...properties }, ...children);

export const words = (text) => text?.match(/\S+/g) ?? [];

export const px = (number) => `${number}px`;

export const delay = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// Unlike innerWidth, this does not change when the user pinches.
export function viewSize() {
  return { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight };
}

// Puts a fixed element at a point, or as near to it as the window allows.
export function placeInView(element, x, y) {
  const view = viewSize();
  element.style.left = px(Math.max(0, Math.min(x, view.width - element.offsetWidth)));
  element.style.top = px(Math.max(0, Math.min(y, view.height - element.offsetHeight)));
}

// What Tab can reach inside `root`, in order.
export function tabStops(root) {
  return [...root.querySelectorAll('a[href], button, input, select, textarea, iframe, [tabindex]')].filter(
    (element) =>
      element.tabIndex >= 0 &&
      !element.disabled &&
      element.getClientRects().length &&
      !element.closest('[inert]'),
  );
}

// A fault in one script or widget must not keep the rest of a reply from the user.
export function guarded(action) {
  try {
    return action();
  } catch (error) {
    console.error(error);
  }
}
