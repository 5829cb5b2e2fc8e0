import assert from 'node:assert/strict';
import { test } from 'node:test';

import { control, DESKTOP, eventually, expectText, idle, PHONE, useServer } from './harness.js';

const gallery = useServer();

async function openAndClick(t, button, options) {
  const page = await gallery.open(t, '?page=dialogs', options);
  await control(page, button).click();
  return page;
}

const expectOutcome = (page, text) => expectText(control(page, 'labOutcome'), text);
const expectFocus = (page, name) => page.waitForSelector(`[data-name="${name}"] input:focus`);

function assertInside(inner, outer, what) {
  const fits = (start, size) =>
    inner[start] >= outer[start] - 1 && inner[start] + inner[size] <= outer[start] + outer[size] + 1;
  assert.ok(fits('x', 'width') && fits('y', 'height'), `${what} is cut off`);
}

const SMALL_PHONE = { ...PHONE, viewport: { width: 320, height: 568 } };

for (const [name, device] of Object.entries({ desktop: DESKTOP, phone: SMALL_PHONE })) {
  test(`every dialog fits a ${name} screen, and Esc closes it`, async (t) => {
    const page = await gallery.open(t, '?page=dialogs', { device: { ...device, reducedMotion: 'reduce' } });
    for (const kind of ['info', 'warning', 'error', 'question', 'login', 'period']) {
      await control(page, kind).click();
      const dialog = page.locator('[data-name="frmMessage"], [data-name="frmInputBox"]');
      await dialog.waitFor();
      await idle(page);
      const frame = await dialog.boundingBox();
      assertInside(frame, { x: 0, y: 0, ...device.viewport }, kind);
      for (const part of await dialog.locator('button:visible, input:visible').all()) {
        assertInside(await part.boundingBox(), frame, `a control of ${kind}`);
      }
      // A phone gives the input dialog the whole screen; its buttons still follow its fields.
      if (kind === 'login' || kind === 'period') {
        const fields = await dialog.locator('input:visible').last().boundingBox();
        const buttons = await control(page, 'frmInputBox', 'btnOk').boundingBox();
        assert.ok(buttons.y - (fields.y + fields.height) < 40, `the buttons of ${kind} stand apart`);
      }
      await page.keyboard.press('Escape');
      await dialog.waitFor({ state: 'detached' });
    }
  });
}

test('a question holds its handler until it is answered', async (t) => {
  const page = await openAndClick(t, 'question');
  await expectText(control(page, 'frmMessage', 'memoMensagem'), /Delete the invoice\?/);
  await expectOutcome(page, '-');
  await control(page, 'frmMessage', 'btnOk').click();
  await expectOutcome(page, 'yes');
});

test('the input dialog is filled from the keyboard and forgets the password', async (t) => {
  const page = await openAndClick(t, 'login');
  const password = control(page, 'frmInputBox', 'ed2').locator('input[type=password]');
  await expectFocus(page, 'ed1');
  await page.keyboard.type('علی\n');
  await page.keyboard.type('s3cret');
  await expectOutcome(page, '-');
  await control(page, 'frmInputBox', 'btnOk').click();
  await expectOutcome(page, '[علی] [s3cret]');

  await control(page, 'login').click();
  assert.equal(await password.inputValue(), '');
  await password.fill('typed');
  await page.keyboard.press('Escape');
  await expectOutcome(page, '[] []');
});

test('an alert runs its callbacks and moves the focus', async (t) => {
  const page = await openAndClick(t, 'alert_question');
  await page.locator('.swal2-confirm').click();
  await expectOutcome(page, 'confirmed');
  await page.locator('.swal2-container').waitFor({ state: 'detached' });
  await expectFocus(page, 'edConfirmed');

  await control(page, 'alert_question').click();
  await page.waitForSelector('.swal2-popup :focus');
  await page.keyboard.press('Escape');
  await expectOutcome(page, 'escaped');
  await page.locator('.swal2-container').waitFor({ state: 'detached' });
  await expectFocus(page, 'edDismissed');
});

test('a Persian browser gets a button with a text', async (t) => {
  const page = await openAndClick(t, 'alert_error', { device: { ...PHONE, locale: 'fa-IR' } });
  await expectText(page.locator('.swal2-title'), 'خطا');
  await expectText(page.locator('.swal2-confirm'), 'OK');
});

test('a toast is seen, and goes by itself', async (t) => {
  const page = await openAndClick(t, 'toast_error');
  const toast = page.locator('.toast--error');
  await expectText(toast, 'A "quoted" toast');
  const isOnTop = (element) => {
    const { x, y, width, height } = element.getBoundingClientRect();
    const top = document.elementFromPoint(x + width / 2, y + height / 2);
    return element.contains(top) && Number(getComputedStyle(element).opacity) > 0.8;
  };
  await eventually(async () => assert.ok(await toast.evaluate(isOnTop)));
  await toast.waitFor({ state: 'detached' });
});

test('the page works while the font host never answers', async (t) => {
  let asked;
  const fontRequest = new Promise((resolve) => (asked = resolve));
  const prepare = (page) => page.route('https://fonts.googleapis.com/**', asked);
  const outsideFont = useServer({ config: '[Font]\napp_font=Noto Sans' });
  const page = await outsideFont.open(t, '?page=dialogs', { prepare });
  await fontRequest;
  await control(page, 'toast_info').click();
  await page.locator('.toast--info').waitFor();
});
