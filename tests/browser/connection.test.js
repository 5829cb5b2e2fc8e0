// How the page starts, and how it copes with a line or a session that fails.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  booted,
  control,
  eventually,
  expectText,
  idle,
  newPage,
  ready,
  startServer,
  useServer,
} from './harness.js';

const PAGE = '?page=components&dir=ltr';
const FAILED_EVENT = [/_event/];
const gallery = useServer();

const logged = (page, text) => expectText(control(page, 'labLog'), text);
const press = (page, caption) => control(page, `btn${caption}`).click();
const sessionOf = (page) => page.locator('meta[name=korvel-session]').getAttribute('content');

function recordEvents(page) {
  const events = [];
  page.on('request', (request) => request.url().endsWith('_event') && events.push(request.postDataJSON()));
  return events;
}

// Keeps the matching requests waiting until the returned function is called.
async function hold(page, address) {
  let release;
  const released = new Promise((resolve) => (release = resolve));
  await page.route(address, (route) => released.then(() => route.continue()));
  return release;
}

test('every library loads without an error, though outside hosts never answer', async (t) => {
  const prepare = (page) =>
    page.route(
      (url) => url.hostname !== '127.0.0.1',
      () => {},
    );
  const page = await gallery.open(t, PAGE, { prepare });
  await page.waitForLoadState('load');
  const missing = await page.evaluate(() =>
    [
      'VKI_attach',
      'Toasty',
      'Popper',
      'bootstrap',
      'Inputmask',
      'JustGage',
      'Chart',
      'ApexCharts',
      'gsap',
      'jsQR',
    ].filter((name) => !window[name]),
  );
  assert.deepEqual(missing, []);
  const fontsLoaded = await page.evaluate(() =>
    Promise.all(
      ['B-NAZANIN.ttf', 'webfonts/BNazanin.woff', 'webfonts/BNazanin.woff2'].map(
        async (file) => (await new FontFace('probe', `url(files/fonts/${file})`).load()).status,
      ),
    ),
  );
  assert.deepEqual(fontsLoaded, ['loaded', 'loaded', 'loaded']);
});

test('the page works before its libraries, stays put when they come, and survives a failed one', async (t) => {
  let release;
  const prepare = async (page) => {
    release = await hold(page, /files\/(js|bootstrap)/);
    await page.route(/Chart\.min\.js/, (route) => route.abort());
  };
  const page = await gallery.open(t, PAGE, { prepare, wait: booted, allow: [/Chart\.min\.js/] });
  await press(page, 'Toast');
  await press(page, 'Alert');
  await page.locator('.swal2-cancel').click();
  await logged(page, 'dismissed');

  const boxes = () =>
    page.evaluate(async () => {
      await document.fonts.ready;
      const elements = document.querySelectorAll('.x-control, .x-input, .x-tab, .x-treelist-row');
      return [...elements].map((element) => element.getBoundingClientRect().toJSON());
    });
  const before = await boxes();
  release();
  await ready(page);
  await page.getByText('Copied').waitFor();
  assert.deepEqual(await boxes(), before);
});

test('a lost reply is asked for again, and the handler runs once', async (t) => {
  const page = await gallery.open(t, PAGE, { allow: FAILED_EVENT });
  await page.route('**/_event', async (route) => {
    await route.fetch();
    await route.abort();
  });
  await press(page, 'Count');
  const { errorText, retryText } = JSON.parse(await page.locator('#korvel-config').textContent());
  await expectText(page.getByRole('alert'), errorText + retryText);
  assert.ok(await control(page, 'btnCount').isDisabled());

  await page.unrouteAll({ behavior: 'wait' });
  await logged(page, 'count 1');
  await press(page, 'Count');
  await logged(page, 'count 2');
  await press(page, 'Steps');
  await logged(page, 'second step');
});

test('ticks and resizes do not pile up behind a slow event', async (t) => {
  const page = await gallery.open(t, PAGE, { prepare: (page) => page.clock.install() });
  await press(page, 'Timer');
  await logged(page, /tick/);
  await page.clock.pauseAt(Date.now() + 60_000);
  const notBusy = () => page.waitForSelector('html:not([data-busy])', { state: 'attached' });
  await notBusy();

  const events = recordEvents(page);
  const release = await hold(page, '**/_event');
  await page.clock.runFor(2000);
  for (const width of [1000, 1100, 1200]) {
    await page.setViewportSize({ width, height: 700 });
    await page.evaluate(() => dispatchEvent(new Event('resize')));
  }
  release();
  await notBusy();
  assert.deepEqual(
    events.map(({ event }) => event),
    ['timer', 'timer', 'resize'],
  );
  assert.deepEqual(events[2].params, { width: 1200, height: 700 });
});

test('on the way to another page the button stays locked and the timer silent', async (t) => {
  const page = await gallery.open(t, PAGE);
  // "No content" leaves the page on show, as a slow bank does.
  await page.route('**/away*', (route) => route.fulfill({ status: 204 }));
  await Promise.all([page.waitForResponse('**/away*'), press(page, 'Leave')]);
  await press(page, 'Timer');
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 200)));
  await idle(page);
  await logged(page, 'Components');
  assert.ok(await control(page, 'btnLeave').isDisabled());
});

test('leaving closes the session, and closing the main form shows the end page', async (t) => {
  const page = await gallery.open(t, PAGE);
  const data = { session: await sessionOf(page), seq: 1, target: '', event: 'ping', params: {} };
  const events = new URL('_event', page.url()).href;
  await page.reload();
  await eventually(async () => assert.equal((await page.request.post(events, { data })).status(), 410));

  await press(page, 'End');
  await page.locator('.help-actions').first().waitFor();
});

test('a page whose session has ended starts anew with a GET, but not for ever', async (t) => {
  const server = await startServer();
  const page = await newPage(t, { allow: FAILED_EVENT });
  const loads = [];
  page.on(
    'request',
    (request) =>
      request.isNavigationRequest() && request.url().includes(PAGE) && loads.push(request.method()),
  );
  await page.setContent(`<form method="post" action="${server.url}${PAGE}"><button>Return</button></form>`);
  await page.getByText('Return').click();
  await ready(page);
  const first = await sessionOf(page);
  await server.stop();
  await server.start();
  await press(page, 'Echo');
  await eventually(async () => assert.notEqual(await sessionOf(page), first));
  await ready(page);
  assert.deepEqual(loads, ['POST', 'GET']);

  await page.route('**/_event', (route) => route.fulfill({ status: 410 }));
  await press(page, 'Echo');
  await page.getByLabel('Reload').waitFor();
  assert.ok(loads.length <= 4);
});
