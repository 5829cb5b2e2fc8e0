// The page's libraries, which load behind the first drawing, and the scripts that wait for them.
import { config } from './config.js';
import { isEnded } from './connection.js';
import { create, delay, guarded } from './dom.js';

const ICONS = { style: 'files/client/fontawesome/css/all.min.css' };
// Browsers open six connections to a host; the rest stay free for events and pictures.
const DOWNLOADS_AT_ONCE = 4;
const LONGEST_HEAD_START_MS = 1500;
const LONGEST_STALL_MS = 20_000;

let waiting = [];

// Runs the action now if the libraries are there, else when they are, in the order of the calls.
export function afterLibraries(action) {
  if (waiting) waiting.push(action);
  else guarded(action);
}

// Resolves when the element has loaded or failed to.
export function settled(element) {
  return new Promise((resolve) => {
    element.addEventListener('load', resolve);
    element.addEventListener('error', resolve);
  });
}

function loadStyle(href) {
  const link = create('link', '', { rel: 'stylesheet', href });
  document.head.insertBefore(link, document.getElementById('korvel-custom-css'));
  return settled(link);
}

// Without `async`, scripts run in the order of insertion, whichever arrives first.
export function loadScript(src, { async = false } = {}) {
  return settled(document.head.appendChild(create('script', '', { src, async })));
}

// Resolves when all have arrived or failed, or when none has for a long time.
function loadAll(libraries) {
  return new Promise((resolve) => {
    const rest = libraries.values();
    let watchdog;
    const download = async () => {
      for (const { script, style } of rest) {
        clearTimeout(watchdog);
        watchdog = setTimeout(resolve, LONGEST_STALL_MS);
        if (!isEnded()) await (script ? loadScript(script) : loadStyle(style));
      }
    };
    Promise.all(Array.from({ length: DOWNLOADS_AT_ONCE }, download)).then(resolve);
  });
}

// On a slow line, the fonts and pictures of the first drawing must not share it with the libraries.
async function firstDrawing() {
  // Fonts are requested only once there is a layout.
  document.body.getBoundingClientRect();
  const pictures = [...document.images].filter((image) => !image.complete).map(settled);
  await Promise.race([Promise.all([document.fonts.ready, ...pictures]), delay(LONGEST_HEAD_START_MS)]);
}

// A font service has nothing to add to a family that the page brings along, and may not even know it.
function asksForOwnFont(link) {
  const family = new URL(link.getAttribute('href'), location.href).searchParams.get('family')?.split(':')[0];
  return [...document.fonts].some((face) => face.family.replaceAll('"', '') === family);
}

function metaLines() {
  const { content } = create('template', '', { innerHTML: config.meta ?? '' });
  for (const link of content.querySelectorAll('link[rel=stylesheet]')) link.disabled = asksForOwnFont(link);
  return content;
}

// Before the window has loaded, a silent outside host would keep it from doing so.
function addMetaLines() {
  const add = () => document.head.append(metaLines());
  if (document.readyState === 'complete') add();
  else addEventListener('load', add);
}

// `onStart` runs when the line is free, just before the downloads.
export async function loadLibraries(onStart) {
  await firstDrawing();
  onStart();
  addMetaLines();
  await loadAll([ICONS, ...config.libraries]);
  if (isEnded()) return;
  // An action may add further ones.
  for (const action of waiting) guarded(action);
  waiting = null;
  document.documentElement.toggleAttribute('data-libraries', true);
}
