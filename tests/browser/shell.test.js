import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { test } from 'node:test';

import { DESKTOP, PHONE, control, eventually, expectText, idle, useServer } from './harness.js';

const gallery = useServer({
  config: 'language=en_US\n[Layout]\ntabs_max_open=3',
  settings: { admin_password_md5: createHash('md5').update('sesame').digest('hex') },
});

const openShell = (t, options) => gallery.open(t, '?page=shell&dir=ltr', options);
const button = (scope, name) => scope.getByRole('button', { name: new RegExp(`^\\W*${name}\\W*$`) });

async function press(locator) {
  await locator.click();
  await idle(locator.page());
}

async function search(page, text) {
  await control(page, 'edSearch').locator('input').fill(text);
  await page.keyboard.press('Tab');
  await idle(page);
}

async function choose(page, caption) {
  await search(page, caption);
  await press(button(control(page, 'treeMenu'), caption));
}

const expectTexts = (locator, expected) => eventually(async () => {
  const texts = await locator.allInnerTexts();
  assert.deepEqual(texts.map((text) => text.trim()).filter(Boolean), expected);
});
const expectTabs = (page, ...captions) => expectTexts(control(page, 'labTabs').locator('button'), captions);

async function openEvents(t, permissions = []) {
  const geolocation = { latitude: 35.7, longitude: 51.4 };
  const page = await openShell(t, { device: { ...DESKTOP, permissions, geolocation } });
  await choose(page, 'Free Frame');
  return page;
}

test('the menu unfolds and is searched', async (t) => {
  const page = await openShell(t);
  const menu = control(page, 'treeMenu');
  await press(button(menu, 'TOOLS'));
  await button(menu, 'VERSIONS').waitFor();
  await search(page, 'demo');
  await expectTexts(menu.getByRole('button'), ['MEGA DEMO', 'Form DEMO', 'Form Modal DEMO']);
});

test('tabs open up to the limit, are reused, and close one by one and all together', async (t) => {
  const page = await openShell(t);
  for (const item of ['Free Frame', 'Form DEMO', 'ZK Blocks', 'Form DEMO']) await choose(page, item);
  await expectTabs(page, 'Home', 'Free Frame', 'Form Demo', 'Zk Blocks');
  await control(page, 'frmDemoWithForm__2').waitFor();

  await choose(page, 'Notes');
  await page.getByText('Max. of open Tabs( 3 )').waitFor();
  await press(page.locator('.swal2-confirm'));

  await press(control(page, 'labTabs').locator('.fa-times'));
  await expectTabs(page, 'Home', 'Free Frame', 'Zk Blocks');
  await press(button(control(page, 'labTabs'), 'Zk Blocks'));
  await page.getByText('Block 3').waitFor();
  await press(page.locator('[id$=_closeAllTabs]'));
  await expectTabs(page, 'Home');
});

test('a frame opens in a parent, a form modally, and an unknown class is reported', async (t) => {
  const page = await openShell(t);
  await press(control(page, 'btnInParent'));
  await expectText(control(page, 'paParent', 'labTitleForm'), 'Quick notes');

  await choose(page, 'Form Modal DEMO');
  await press(button(control(page, 'frmDemoWithFormModal'), 'Close'));
  await control(page, 'frmDemoWithFormModal').waitFor({ state: 'detached' });

  await choose(page, 'Fish Fact');
  await expectText(page.locator('.swal2-html-container'), /Unregistered form class\s*TFRMFISHFACT/);
  await expectTabs(page, 'Home');
});

test('the administrator gate asks for the password', async (t) => {
  const page = await openShell(t);
  const answer = async (password) => {
    await choose(page, 'Secret Notes');
    await page.locator('input[type=password]:visible').fill(password);
    await press(control(page, 'frmInputBox', 'btnOk'));
  };
  await answer('guess');
  await page.getByText('Invalid password').waitFor();
  await press(control(page, 'frmMessage', 'btnOk'));
  await answer('sesame');
  await expectTabs(page, 'Home', 'Secret Notes');
});

test('on a right-to-left phone the menu makes way, and the floating button works', async (t) => {
  const page = await gallery.open(t, '?page=shell', { device: PHONE });
  await press(control(page, 'btnMenu'));
  await choose(page, 'Notes');
  assert.equal((await control(page, 'memoNotes').boundingBox()).width, PHONE.viewport.width);

  const float = async (item) => {
    await page.locator('.zk-float-button .main').click();
    await page.locator(item).click();
  };
  await float('#opcao2');
  await expectText(page.locator('.centerTxt'), 'email');
  await press(control(page, 'frmMessage', 'btnOk'));
  await float('#opcao3');
  await control(page, 'MainForm').waitFor({ state: 'detached' });
});

test('focus lifts the label and hides the marker; the blur of an empty edit brings both back', async (t) => {
  const page = await openEvents(t);
  const labelTop = () => control(page, 'zk__FormLabeledName').evaluate((label) => label.offsetTop);
  const rest = await labelTop();
  await control(page, 'edName').locator('input').focus();
  await eventually(async () => assert.equal(await labelTop(), rest - 32));
  await control(page, 'zk__RequirededName').waitFor({ state: 'hidden' });

  await control(page, 'edUser').locator('input').focus();
  await eventually(async () => assert.equal(await labelTop(), rest));
  await control(page, 'zk__RequirededName').waitFor();
  await page.locator('[data-name=edUser].inputWithIconFocus').waitFor();
});

test('the clipboard gets the content, and the toast shows it as text', async (t) => {
  const page = await openEvents(t, ['clipboard-read', 'clipboard-write']);
  await button(page, 'Copy').click();
  await page.getByText("Copied to clipboard: <b>it's</b> ۱۲=12 !").waitFor();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "<b>it's</b> ۱۲=12");
});

test('the position reaches the server', async (t) => {
  const page = await openEvents(t, ['geolocation']);
  await press(control(page, 'btnLocate'));
  await eventually(async () => {
    await press(control(page, 'btnWhere'));
    assert.equal(await control(page, 'labStatus').textContent(), '35.7, 51.4');
  });
});

test('the action column clicks a button and pops up a menu', async (t) => {
  const page = await openEvents(t);
  await button(page, 'Edit').click();
  await expectText(control(page, 'labStatus'), 'Edited');
  await button(page, 'More').click();
  await page.getByRole('menuitem', { name: 'Print' }).click();
  await expectText(control(page, 'labStatus'), 'Printed');
});

test('the camera runs while its switch is on and its tab is open', async (t) => {
  const page = await openEvents(t, ['camera']);
  for (const stopper of [control(page, 'swtCamera').locator('input'), page.locator('.fa-times:visible')]) {
    await press(control(page, 'swtCamera').locator('input'));
    const track = await page.waitForFunction(() => {
      const video = document.querySelector('#zk_webcam video');
      return video?.videoWidth > 0 && video.srcObject.getTracks()[0];
    });
    await press(stopper);
    await page.waitForFunction((stopped) => stopped.readyState === 'ended', track);
  }
});
