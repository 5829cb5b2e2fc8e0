import assert from 'node:assert/strict';
import { test } from 'node:test';

import { control, DESKTOP, eventually, expectText, idle, PHONE, resize, useServer } from './harness.js';

const gallery = useServer();
const open = (t, options) => gallery.open(t, '?page=components&dir=ltr', options);

const input = (page, name) => control(page, name).locator('input, textarea');
const logged = (page, text) => expectText(control(page, 'labLog'), text);
const press = (page, caption) => control(page, `btn${caption}`).click();
const focusedName = (page) =>
  page.evaluate(() => document.activeElement.closest('[data-name]')?.dataset.name);
const scriptName = async (page, name) => (await control(page, name).getAttribute('id')).replace('_id', '');

for (const dir of ['ltr', 'rtl']) {
  test(`boxes, scrolling and popups count from the reading side: ${dir}`, async (t) => {
    const page = await gallery.open(t, `?page=components&dir=${dir}`);
    const { width: screenWidth } = DESKTOP.viewport;
    const box = async (name) => {
      const { x, y, width, height } = await control(page, name).boundingBox();
      return [dir === 'rtl' ? screenWidth - x - width : x, y, width, height];
    };
    assert.deepEqual(await box('paSide'), [330, 50, 80, 110]);
    assert.deepEqual(await box('paRest'), [410, 50, 220, 110]);
    assert.deepEqual(await box('tabOne'), [330, 336, 300, 94]);
    const [left, , width] = await box('labPlain');
    assert.ok(left === 20 && width > 40, 'the label grows around its caption');

    await press(page, 'Scroll');
    await idle(page);
    const scrolled = await control(page, 'sboxWide').evaluate((box) => [box.scrollLeft, box.scrollTop]);
    assert.deepEqual(scrolled, [dir === 'rtl' ? -40 : 40, 60]);

    await press(page, 'Menu');
    const menu = await control(page, 'popMenu').boundingBox();
    assert.deepEqual([Math.round(menu.x + menu.width), menu.y], [screenWidth, 100]);
    await control(page, 'mniPaste').click();
    await logged(page, 'menu Paste');
    assert.ok(await control(page, 'popMenu').isHidden());

    await page.evaluate(
      `${await scriptName(page, 'paSide')}.animate({ duration: 10, to: { x: 350, y: 70 } })`,
    );
    await eventually(async () => assert.deepEqual(await box('paSide'), [350, 70, 80, 110]));
  });
}

// The controls placed on the form itself that stand out of the screen's width.
const outOfWidth = (page) =>
  control(page, 'MainForm').evaluate((form) => {
    const placed = [...form.querySelectorAll('[data-name]')].filter(
      (element) => element.parentElement.closest('[data-name]') === form && element.offsetParent,
    );
    const outside = ({ left, right }) => left < 0 || right > innerWidth;
    return placed.filter((element) => outside(element.getBoundingClientRect())).map((e) => e.dataset.name);
  });

for (const dir of ['ltr', 'rtl']) {
  test(`a phone has the columns one below the other, and scrolls down to them: ${dir}`, async (t) => {
    const page = await gallery.open(t, `?page=components&dir=${dir}`, { device: PHONE });
    const { width, height } = PHONE.viewport;
    const form = control(page, 'MainForm');
    assert.deepEqual(await outOfWidth(page), []);
    await page.mouse.move(width / 2, height / 2);
    await page.mouse.wheel(0, 5000);
    await eventually(async () => assert.ok((await control(page, 'btnCount').boundingBox()).y < height));
    assert.ok(await form.evaluate((element) => element.scrollTop > 0));
    await control(page, 'btnCount').tap();
    await logged(page, 'count 1');

    await resize(page, DESKTOP.viewport.width, DESKTOP.viewport.height);
    await eventually(async () => assert.equal((await control(page, 'treeMenu').boundingBox()).y, 50));
    assert.deepEqual(await outOfWidth(page), []);
  });
}

test('text is shown as text, and HTML runs its scripts and raises events', async (t) => {
  const page = await open(t);
  await expectText(control(page, 'labPlain'), '<b>نام مشتری</b>');
  assert.equal(await control(page, 'labHtml').locator('i.fa-star').count(), 1);
  await expectText(page.locator('#made'), 'Made by a script');
  await page.getByText('Say hello').click();
  await logged(page, 'hello 1+1=2');
  await control(page, 'paRest').click();
  await logged(page, 'panel');
  await control(page, 'btnSpeed').hover();
  await expectText(page.getByRole('tooltip'), 'TipGoes fast');
});

test('what is typed reaches the handler, also without an input event', async (t) => {
  const page = await open(t);
  for (const text of ['سلام "x"', 'سلام "x"', 'other']) {
    await input(page, 'edPlain').evaluate((element, value) => (element.value = value), text);
    await press(page, 'Echo');
    await idle(page);
    await logged(page, `text ${text}`);
    assert.equal(await input(page, 'edPlain').inputValue(), '');
  }
  assert.equal(await focusedName(page), 'edPlain');
  assert.equal(await input(page, 'edSecret').getAttribute('type'), 'password');
});

test('input masks shape what is typed', async (t) => {
  const page = await open(t);
  await input(page, 'edMasked').pressSequentially('۱۲x03/20245');
  await logged(page, 'edMasked=12/03/2024');
  for (let count = 0; count < 6; count++) await page.keyboard.press('Backspace');
  await logged(page, 'edMasked=12/0');
  await input(page, 'edPlate').pressSequentially('1ABC1D23');
  await logged(page, 'edPlate=ABC-1D23');
});

test('the combo box and the date picker work by mouse and by keys', async (t) => {
  const page = await open(t);
  const keys = async (...names) => {
    for (const name of names) await page.keyboard.press(name);
  };
  await control(page, 'cbCity').getByRole('button').click();
  await page.getByRole('option', { name: '<Tabriz>' }).click();
  await logged(page, 'cbCity=<Tabriz>');
  await keys('ArrowDown', 'ArrowUp', 'Enter');
  await logged(page, 'cbCity=Shiraz');

  await keys('Enter', 'ArrowDown', 'PageDown', 'Enter');
  await logged(page, 'dtDay=29/02/2024');
  await control(page, 'dtMoment').getByRole('button').click();
  await page.locator('input[type=time]').fill('17:45:10');
  await page.getByLabel('Next year').click();
  await page.locator('[data-date="2025-03-21"]').click();
  await logged(page, 'dtMoment=21/03/2025 17:45:10');

  await input(page, 'dtDay').fill('31/02/2024');
  await keys('Tab');
  assert.equal(await input(page, 'dtDay').getAttribute('aria-invalid'), 'true');
});

test('Enter moves between controls, and only monitored keys reach the form', async (t) => {
  const page = await open(t);
  await input(page, 'edSecret').press('Enter');
  assert.equal(await focusedName(page), 'edMasked');
  await page.keyboard.press('Shift+Enter');
  assert.equal(await focusedName(page), 'edSecret');
  await input(page, 'memNotes').pressSequentially('a\nb');
  await logged(page, 'memNotes=a\nb');
  await page.keyboard.press('Control+F2');
  await page.keyboard.press('F4');
  await idle(page);
  await logged(page, 'key 113 4');
});

test('tabs switch and close; tree groups open and hidden nodes leave their children', async (t) => {
  const page = await open(t);
  await page.getByRole('tab', { name: 'Two' }).click();
  await page.getByText('Page Two').waitFor();
  assert.ok(await page.getByText('Page One').isHidden());
  await page.locator('.x-tab.x-selected').getByLabel('Close').click();
  await page.getByText('Page Three').waitFor();
  assert.deepEqual(await page.getByRole('tab').allTextContents(), ['One', 'Three']);

  const rows = () => page.locator('.x-treelist-row:visible').allTextContents();
  assert.deepEqual(await rows(), ['Reports', 'Orphan', 'Locked']);
  await page.getByText('Reports').click();
  await page.getByText('Monthly').click();
  await logged(page, 'node Monthly');
  assert.deepEqual(await rows(), ['Reports', 'Daily', 'Monthly', 'Orphan', 'Locked']);
});

test('a modal form keeps the focus, stays in the window and answers the waiting handler', async (t) => {
  const page = await open(t, { device: PHONE });
  await press(page, 'Modal');
  const { x, width } = await control(page, 'frmDialog').boundingBox();
  assert.equal(x + width, PHONE.viewport.width);
  await page.keyboard.type('yes');
  for (const expected of ['btnOk', 'edAnswer', 'btnOk']) {
    await page.keyboard.press('Tab');
    assert.equal(await focusedName(page), expected);
  }
  await page.keyboard.press('Enter');
  await logged(page, 'answer yes');
  assert.equal(await focusedName(page), 'btnModal');

  await press(page, 'Modal');
  await control(page, 'frmDialog').waitFor();
  await page.keyboard.press('Escape');
  await logged(page, 'cancelled');
});

test('alerts answer, messages queue, and toasts and masks are seen', async (t) => {
  const page = await open(t);
  await press(page, 'Alert');
  await page.locator('.swal2-confirm').click();
  await logged(page, 'confirmed');
  await press(page, 'Alert');
  await page.locator('.swal2-show .swal2-confirm').press('Escape');
  await logged(page, 'escaped');
  await eventually(async () => assert.equal(await focusedName(page), 'btnAlert'));

  await press(page, 'Message');
  for (const text of ['First <line>\r\nSecond line', 'Another']) {
    await expectText(page.locator('.x-message-text'), text);
    await page.getByRole('alertdialog').getByRole('button').click();
  }

  await press(page, 'Toast');
  const toast = page.getByText('Copied');
  await eventually(async () => assert.equal(await toast.evaluate((e) => getComputedStyle(e).opacity), '1'));
  assert.ok((await toast.boundingBox()).y < DESKTOP.viewport.height);
  await press(page, 'Mask');
  await control(page, 'MainForm').locator('.x-mask-msg').waitFor();
});

test('the virtual keyboard types into its edit and closes on a tap elsewhere', async (t) => {
  const page = await open(t, { device: PHONE });
  await page.evaluate(`VKI_imageURI = ''; VKI_attach(MainForm.edSecret.inputEl.dom)`);
  await input(page, 'edSecret').tap();
  const keyboard = page.locator('#keyboardInputMaster');
  await keyboard.getByText('q', { exact: true }).tap();
  await logged(page, 'edSecret=q');
  await control(page, 'labLog').tap({ position: { x: 5, y: 5 } });
  await keyboard.waitFor({ state: 'detached' });
});
