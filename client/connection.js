// The event queue: one event at a time, repeated under its number until the server has answered.
import { config, sessionId } from './config.js';
import { hideNotice, showGivenUp, showRetrying } from './connection_notice.js';
import { delay } from './dom.js';
import { showMessage } from './message_box.js';
import { isLeaving, mayRestart, restart, staying } from './navigation.js';

const ADDRESS = '_event';
const RETRY_DELAYS_MS = [300, 1000, 2000, 4000];
const SESSION_ENDED = 410;

const queue = [];
let page;
let lastSeq = 0;
let sending = false;
let ended = false;
let pingTimer;

// `applyReply` draws a reply. `typedValues` lists what the user has typed, as {target, text, delivered()}.
export function connect(handlers) {
  page = handlers;
  addEventListener('pagehide', close);
  // A page that comes back from the browser's cache has closed its session.
  addEventListener('pageshow', (event) => event.persisted && restart());
}

// Resolves when the reply has been applied. An event that `replaces` takes the place of its like in the
// queue; a `first` one goes before all others; one whose `wanted` says no when its turn comes is dropped.
export function send({
  target = '',
  event,
  params = {},
  replaces = false,
  first = false,
  wanted = () => true,
}) {
  const like = replaces && queue.find((entry) => entry.target === target && entry.event === event);
  if (like) return Object.assign(like, { params }).answered;

  const entry = { target, event, params, wanted };
  entry.answered = new Promise((resolve) => (entry.resolve = resolve));
  queue[first ? 'unshift' : 'push'](entry);
  drain();
  return entry.answered;
}

export function disconnect() {
  ended = true;
  clearTimeout(pingTimer);
}

export const isEnded = () => ended;

function close() {
  if (ended) return;
  disconnect();
  const body = JSON.stringify({
    session: sessionId,
    seq: lastSeq + 1,
    target: '',
    event: 'close',
    params: {},
  });
  navigator.sendBeacon(ADDRESS, new Blob([body], { type: 'application/json' }));
}

function setSending(value) {
  sending = value;
  document.documentElement.toggleAttribute('data-busy', value);
}

async function drain() {
  if (sending || ended) return;
  setSending(true);
  clearTimeout(pingTimer);
  while (queue.length && !ended) {
    const entry = queue.shift();
    if (entry.wanted()) await deliver(entry);
    if (!ended) entry.resolve();
  }
  setSending(false);
  if (!ended && config.keepAlive > 0) pingTimer = setTimeout(send, config.keepAlive, { event: 'ping' });
}

async function deliver({ target, event, params }) {
  const typed = page.typedValues();
  const message = { session: sessionId, seq: lastSeq + 1, target, event, params };
  if (typed.length) message.values = Object.fromEntries(typed.map((value) => [value.target, value.text]));

  const { status, reply } = await postUntilAnswered(JSON.stringify(message));
  if (ended) return;
  if (status === SESSION_ENDED) return startOver();
  // A refused event has changed nothing: its number is still free, and what was typed is still to be sent.
  if (!reply) return void showMessage(`${config.errorText} (${status})`);
  lastSeq++;
  for (const value of typed) value.delivered();
  page.applyReply(reply);
}

async function postUntilAnswered(body) {
  for (let failures = 0; !ended; failures++) {
    const answer = await post(body).catch(() => null);
    if (answer) {
      hideNotice();
      return answer;
    }
    if (!isLeaving() && !ended) showRetrying();
    await delay(RETRY_DELAYS_MS[failures] ?? RETRY_DELAYS_MS[RETRY_DELAYS_MS.length - 1]);
  }
  return {};
}

// Null, or a rejection, when another try may do better.
async function post(body) {
  const request = new AbortController();
  const timer = setTimeout(() => request.abort(), config.timeout);
  try {
    const headers = { 'Content-Type': 'application/json' };
    const response = await fetch(ADDRESS, { method: 'POST', headers, body, signal: request.signal });
    const { status } = response;
    if (status >= 500 || status === 408 || status === 429) return null;
    return { status, reply: response.ok ? await response.json() : null };
  } finally {
    clearTimeout(timer);
  }
}

async function startOver() {
  disconnect();
  // A restart would call off the payer's way to the bank.
  await staying();
  if (mayRestart()) restart();
  else showGivenUp();
}
