// Runs korvel or korvel-gallery and opens its pages in Chromium (on PATH, or named by CHROMIUM).
//
//   const gallery = useServer();
//   test('...', async (t) => {
//     const page = await gallery.open(t, '?page=components', { device: PHONE });
//     await control(page, 'btnOk').click();
//     await idle(page);
//   });
//
// A test fails on a console error, a page error or a failed request to the server.
// No request leaves the machine.
import assert from 'node:assert/strict';
import { copyFileSync, linkSync, mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { DESKTOP, PHONE, launchBrowser } from '../../sandbox/chromium.js';
import { BUILD, freePort, readLog, startKorvel } from '../../sandbox/korvel.js';

const PATIENCE_MS = 30_000;

export { DESKTOP, PHONE };

let browser;
const servers = new Set();

after(async () => {
  await (await browser)?.close();
  await Promise.all([...servers].map((server) => server.remove()));
});

// Hard links are cheap, and safe, since the server replaces a file rather than writing into it.
function linkTree(from, to) {
  mkdirSync(to, { recursive: true });
  for (const entry of readdirSync(from, { withFileTypes: true })) {
    (entry.isDirectory() ? linkTree : linkFile)(join(from, entry.name), join(to, entry.name));
  }
}

function linkFile(from, to) {
  rmSync(to, { force: true });
  try {
    linkSync(from, to);
  } catch {
    copyFileSync(from, to);
  }
}

class Server {
  root = mkdtempSync(join(tmpdir(), 'korvel-browser-'));
  #process;

  constructor(port, { program = 'korvel-gallery', settings = {}, config = '', files = {} }) {
    Object.assign(this, { port, settings, url: `http://127.0.0.1:${port}/` });
    servers.add(this);
    linkFile(join(BUILD, program), join(this.root, 'korvel'));
    linkTree(join(BUILD, 'files'), join(this.root, 'files'));
    this.write('Korvel_cfg.ini', `[App]\napp_port=${port}\nsession_log=s\n${config}\n`);
    for (const [path, content] of Object.entries(files)) this.write(path, content);
  }

  // A path inside files/; null removes the file.
  write(path, content) {
    const file = join(this.root, 'files', path);
    mkdirSync(dirname(file), { recursive: true });
    rmSync(file, { force: true });
    if (content !== null) writeFileSync(file, content);
  }

  async start() {
    this.#process = await startKorvel(this);
  }

  async stop(signal) {
    await this.#process?.stop(signal);
  }

  async remove() {
    await this.stop('SIGKILL');
    rmSync(this.root, { recursive: true, force: true });
  }

  log() {
    return readLog(this.root);
  }

  // Takes the options of newPage, and `wait`, which is `ready` unless given.
  async open(t, address = '', { wait = ready, ...options } = {}) {
    const page = await newPage(t, options);
    await page.goto(new URL(address, this.url).href, { waitUntil: 'commit' });
    await wait(page);
    return page;
  }
}

// A running server, which goes when the file's tests have ended.
//   program   'korvel-gallery' unless given
//   settings  keys of [Deployment]; or a function of the server's address and root that gives them
//   config    further lines of Korvel_cfg.ini, which start inside [App]
//   files     contents by their path inside files/
export async function startServer({ settings, ...options } = {}) {
  const server = new Server(await freePort(), options);
  server.settings =
    (typeof settings === 'function' ? await settings(server.url, server.root) : settings) ?? {};
  await server.start();
  return server;
}

// A server for a whole file, started by the first test that opens a page.
export function useServer(options) {
  let server;
  return { open: async (...values) => (await (server ??= startServer(options))).open(...values) };
}

function watchForProblems(page) {
  const problems = [];
  const isOwn = (url) =>
    !url.startsWith('http') || ['127.0.0.1', 'localhost'].includes(new URL(url).hostname);
  page.on('pageerror', (error) => problems.push(`page error: ${error.stack ?? error}`));
  page.on('console', (message) => {
    const { url } = message.location();
    if (message.type() === 'error') problems.push(`console: ${message.text()} (${url})`);
  });
  page.on('requestfailed', (request) => {
    const { errorText } = request.failure();
    // Leaving a page aborts whatever it was still loading.
    if (isOwn(request.url()) && errorText !== 'net::ERR_ABORTED')
      problems.push(`${errorText}: ${request.url()}`);
  });
  return problems;
}

// A blank page with cookies of its own, closed with the test.
//   device   DESKTOP, PHONE or other options of a browser context
//   allow    patterns of the problems that the test expects
//   prepare  gets the page before it loads anything
export async function newPage(t, { device = DESKTOP, allow = [], prepare } = {}) {
  const context = await (await (browser ??= launchBrowser())).newContext({ locale: 'en-US', ...device });
  context.setDefaultTimeout(PATIENCE_MS);
  const page = await context.newPage();
  const problems = watchForProblems(page);
  t.after(async () => {
    const unexpected = problems.filter((problem) => !allow.some((pattern) => pattern.test(problem)));
    await context.close();
    assert.deepEqual(unexpected, []);
  });
  await prepare?.(page);
  return page;
}

const waitForRoot = (page, selector) => page.waitForSelector(`html${selector}`, { state: 'attached' });

// The first form is drawn.
export const booted = (page) => waitForRoot(page, '[data-booted]');

// Every event so far has its reply.
// Two frames go first, in which the browser raises what is due, such as a resize.
export async function idle(page) {
  await page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );
  await waitForRoot(page, ':not([data-busy])');
}

// The libraries have loaded, the scripts that waited for them have run, and the page is idle.
export async function ready(page) {
  await waitForRoot(page, '[data-libraries]');
  await idle(page);
}

export async function resize(page, width, height) {
  await page.setViewportSize({ width, height });
  await idle(page);
}

// `control(page, 'frmMessage', 'btnOk')` is the button inside that form.
export const control = (page, ...names) =>
  page.locator(names.map((name) => `[data-name="${name}"]`).join(' '));

// Repeats a check until it no longer throws.
export async function eventually(check) {
  for (const deadline = Date.now() + PATIENCE_MS; ; await sleep(25)) {
    try {
      return await check();
    } catch (error) {
      if (Date.now() > deadline) throw error;
    }
  }
}

// Waits until the element shows that text, or one that the pattern matches.
export function expectText(locator, expected) {
  const compare = expected instanceof RegExp ? assert.match : assert.equal;
  return eventually(async () => compare(await locator.textContent(), expected));
}
