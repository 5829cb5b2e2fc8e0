import assert from 'node:assert/strict';
import { test } from 'node:test';

import { PHONE, control, expectText, idle, resize, useServer } from './harness.js';

const gallery = useServer();

const input = (page, name) => control(page, name).locator('input');
const checked = (page, names) => Promise.all(names.map((name) => input(page, name).isChecked()));
const textsOf = async (locator) => (await locator.allTextContents()).map((text) => text.trim());

async function press(page, locator) {
  await locator.click();
  await idle(page);
}

function expectPage(page, pageControl, number) {
  const shown = control(page, pageControl).getByText(/^Page/).filter({ visible: true });
  return expectText(shown, `Page ${number}`);
}

test('switches and check boxes keep their state on the server, through a resize too', async (t) => {
  const page = await gallery.open(t, '?page=bootstrap');
  const names = ['chkNews', 'swtPlain', 'swtColored'];
  assert.deepEqual(await checked(page, names), [true, false, true]);
  assert.ok(await input(page, 'chkLocked').isDisabled());

  for (const name of names) await press(page, input(page, name));
  await resize(page, 1100, 800);
  assert.deepEqual(await checked(page, names), [false, true, false]);

  // The focus has outlived the redrawing.
  await page.keyboard.press('Space');
  await idle(page);
  assert.deepEqual(await checked(page, names), [false, true, true]);
  await press(page, control(page, 'btnRead'));
  await expectText(control(page, 'labReport'), /^news 0, plain 1,/);
});

test('a radio item unchecks its own group only', async (t) => {
  const page = await gallery.open(t, '?page=bootstrap');
  const names = ['bsrgpCOLORBG01_white', 'bsrgpCOLOR01_red', 'bsrgpCOLOR02_green'];
  for (const name of names) await press(page, input(page, name));
  assert.deepEqual(await checked(page, names), [true, false, true]);
  await press(page, control(page, 'btnRead'));
  await expectText(control(page, 'labReport'), /colour green$/);
});

test('the tab bar and the card tab bar turn their pages', async (t) => {
  const page = await gallery.open(t, '?page=bootstrap');
  for (const kind of ['Tabs', 'Cards']) {
    const bar = control(page, `bar${kind}`);
    await press(page, bar.getByRole('tab', { name: 'Tab 3' }));
    await expectPage(page, `pg${kind}`, 3);
    assert.deepEqual(await textsOf(bar.getByRole('tab', { selected: true })), ['Tab 3']);
  }
  assert.equal(new URL(page.url()).hash, '');

  const bar = control(page, 'barTabs');
  await press(page, bar.locator('.fa-arrow-right'));
  await press(page, bar.getByRole('tab', { name: 'Tab 9' }));
  await expectPage(page, 'pgTabs', 9);
  await press(page, bar.locator('.fa-arrow-left'));
  await expectText(bar.getByRole('tab').first(), 'Tab 1');
});

test('pills close one page, or all but the first', async (t) => {
  const page = await gallery.open(t, '?page=bootstrap');
  const bar = control(page, 'barPills');
  const pills = bar.locator('[id$="_TabLeft"]');

  await press(page, pills.nth(2));
  await expectPage(page, 'pgPills', 3);
  const sent = [];
  page.on('request', (request) => request.url().endsWith('/_event') && sent.push(request.postDataJSON()));
  await press(page, bar.locator('.fa-times'));
  assert.deepEqual(sent.map(({ event, params }) => `${event} ${params.tab}`), ['bspills _closeTab']);
  assert.deepEqual(await textsOf(pills), ['Tab 1', 'Tab 2', 'Tab 4']);
  await press(page, bar.locator('.fa-window-close'));
  assert.deepEqual(await textsOf(pills), ['Tab 1']);
  await expectPage(page, 'pgPills', 1);
});

test('on a phone the bars narrow, and the date input takes a date', async (t) => {
  const page = await gallery.open(t, '?page=bootstrap', { device: PHONE });
  assert.deepEqual(await textsOf(control(page, 'barTabs').getByRole('tab')), ['Tab 1', 'Tab 2']);

  const date = input(page, 'labInput4');
  await date.click();
  await date.pressSequentially('2x5122026', { delay: 20 });
  assert.equal(await date.inputValue(), '25/12/2026');
  await date.fill('');
  await date.pressSequentially('۲۵۱۲۲۰۲۶', { delay: 20 });
  assert.equal(await date.inputValue(), '25/12/2026');
});
