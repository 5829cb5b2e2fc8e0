// Leaving the page, and loading it anew.

// No event tells that a navigation was given up, so after this long the page counts as staying.
const LEAVING_MS = 15_000;
const RESTARTS = { key: 'korvel-restarts', most: 3, withinMs: 60_000 };

let leaving = null;

function noteLeaving() {
  leaving ??= new Promise((resolve) => setTimeout(resolve, LEAVING_MS)).then(() => (leaving = null));
}

// A form's submit() fires "formdata" at once, also on phones that never fire "beforeunload".
addEventListener('formdata', noteLeaving);
addEventListener('beforeunload', noteLeaving);

export const isLeaving = () => leaving !== null;

// Resolves at once unless the browser is on its way to another page.
export const staying = async () => leaving;

// Not reload(): that would repeat the POST with which the bank sent the payer here.
export function restart() {
  location.replace(location.href.split('#')[0]);
}

// Counts a restart that the user did not ask for; false when there have been too many.
export function mayRestart() {
  try {
    const now = Date.now();
    const earlier = JSON.parse(sessionStorage.getItem(RESTARTS.key) ?? '[]');
    const recent = earlier.filter((time) => now - time < RESTARTS.withinMs);
    sessionStorage.setItem(RESTARTS.key, JSON.stringify([...recent, now]));
    return recent.length < RESTARTS.most;
  } catch {
    // Without storage, only a page that has lasted a while is surely not in a loop.
    return performance.now() > RESTARTS.withinMs / RESTARTS.most;
  }
}
