import assert from 'node:assert/strict';
import { test } from 'node:test';

import { DESKTOP, PHONE, control, eventually, idle, useServer } from './harness.js';

const gallery = useServer();

const input = (page, name) => control(page, name).locator('.x-input');
const background = (field) => field.evaluate((element) => getComputedStyle(element).backgroundColor);
const expectTop = (element, top) =>
  eventually(async () => assert.equal(await element.evaluate((e) => e.offsetTop), top));

test('focus colours the edit, lifts its label and hides its marker', async (t) => {
  const page = await gallery.open(t, '?page=edits');
  const [label, marker] = [control(page, 'zk__FormLabeledName'), control(page, 'zk__RequirededName')];
  assert.equal(await background(input(page, 'edLocked')), 'rgb(208, 208, 208)');
  await expectTop(label, 36);

  await input(page, 'edName').click({ position: { x: 270, y: 18 } });
  await expectTop(label, 15);
  assert.equal(await background(input(page, 'edName')), 'rgb(224, 255, 255)');
  assert.ok(await marker.isHidden());

  await input(page, 'edDigits').focus();
  await expectTop(label, 36);
  assert.ok(await marker.isVisible());
  for (const name of ['edName', 'edDigits']) {
    assert.equal(await background(input(page, name)), 'rgb(255, 255, 255)');
  }
});

test('every mask shapes what is typed', async (t) => {
  const page = await gallery.open(t, '?page=edits');
  const cases = [
    ['ed_cnpj', '12x345678901234', '12.345.678/9012-34'],
    ['ed_cpf', '12345678901', '123.456.789-01'],
    ['ed_phone', '123456789', '12345-6789'],
    ['ed_phoneddd', '12345678901', '(12)34567-8901'],
    ['ed_date', '0102x2026', '01/02/2026'],
    ['ed_cep', '12345678', '12.345-678'],
    ['ed_carplate', 'AB1C1D23', 'ABC-1D23'],
    ['ed_custom', '123456', '12-34'],
    ['dtBorn', '01022026', '01/02/2026'],
    ['edDigits', '1a2-3', '123'],
    ['memoNotes', 'one\ntwo', 'one\ntwo'],
  ];
  for (const [name, typed] of cases) {
    await input(page, name).focus();
    await idle(page);
    await page.keyboard.type(typed);
  }
  await input(page, 'edName').focus();
  await idle(page);
  for (const [name, , shown] of cases) assert.equal(await input(page, name).inputValue(), shown, name);
});

test('Persian and Arabic digits land in every mask as 0 to 9', async (t) => {
  const permissions = ['clipboard-read', 'clipboard-write'];
  const page = await gallery.open(t, '?page=edits', { device: { ...DESKTOP, permissions } });
  const cases = [
    ['ed_cnpj', '۱۲۳۴۵۶۷۸۹۰۱۲۳۴', '12.345.678/9012-34'],
    ['ed_cpf', '١٢٣٤٥٦٧٨٩٠١', '123.456.789-01'],
    ['ed_phone', '۱۲۳۴۵۶۷۸۹', '12345-6789'],
    ['ed_phoneddd', '۱۲۳۴۵۶۷۸۹۰۱', '(12)34567-8901'],
    ['ed_date', '۰۱۰۲۲۰۲۶', '01/02/2026'],
    ['ed_cep', '۱۲۳۴۵۶۷۸', '12.345-678'],
    ['ed_custom', '۱۲3٤', '12-34'],
    ['dtBorn', '۰۱۰۲۲۰۲۶', '01/02/2026'],
  ];
  // As a keyboard of those digits sends them, as a phone's keyboard does, and pasted.
  const browser = await page.context().newCDPSession(page);
  const enter = {
    keys: async (text) => {
      for (const key of text) {
        await browser.send('Input.dispatchKeyEvent', { type: 'keyDown', key, text: key });
        await browser.send('Input.dispatchKeyEvent', { type: 'keyUp', key });
      }
    },
    input: (text) => page.keyboard.type(text),
    paste: async (text) => {
      await page.evaluate((copied) => navigator.clipboard.writeText(copied), text);
      await page.keyboard.press('Control+V');
    },
  };
  for (const [how, put] of Object.entries(enter)) {
    for (const [name, digits, shown] of cases) {
      const field = input(page, name);
      await field.fill('');
      await field.focus();
      await idle(page);
      await put(digits);
      assert.equal(await field.inputValue(), shown, `${how} ${name}`);
    }
  }
});

test('a phone types with the virtual keyboard', async (t) => {
  const page = await gallery.open(t, '?page=edits&keyboard=virtual&dir=ltr', { device: PHONE });
  const cases = [
    ['ed_cpf', [...'1234', 'Bksp', 'Bksp', ...'567'], '125.67_.___-__'],
    ['edName', [...'12'], '12'],
  ];
  for (const [name, keys, shown] of cases) {
    const field = input(page, name);
    assert.equal(await field.getAttribute('inputmode'), 'none');
    await field.tap();
    const keyboard = page.locator('#keyboardInputMaster');
    for (const key of keys) await keyboard.getByText(key, { exact: true }).first().tap();
    assert.equal(await field.inputValue(), shown);
  }

  // The marker stays away only if the server has heard of the text.
  await input(page, 'edCity').focus();
  await idle(page);
  assert.ok(await control(page, 'zk__RequirededName').isHidden());
});

test('a panel slides in and out, again and again', async (t) => {
  const page = await gallery.open(t, '?page=edits');
  for (let round = 0; round < 2; ++round) {
    await control(page, 'btnSlide').click();
    await expectTop(control(page, 'paSlider'), 30);
    await control(page, 'btnAway').click();
    await expectTop(control(page, 'paSlider'), -76);
  }
});
