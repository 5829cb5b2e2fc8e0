import assert from 'node:assert/strict';
import { test } from 'node:test';

import { DESKTOP, PHONE, control, eventually, expectText, useServer } from './harness.js';

const gallery = useServer();

const STEPS = [
  ['The menu', 'btnMenu'],
  ['نام مشتری', 'edCustomer'],
  ['Help', 'btnHelp'],
  ['Save', 'btnSave'],
];

const overlap = (a, b) =>
  a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

const SCREENS = [
  ['desktop', DESKTOP, '&dir=ltr'],
  ['right-to-left phone', PHONE, ''],
  ['desktop, in a tab beside a rail', DESKTOP, '&dir=ltr&in=tab'],
  ['right-to-left phone, in a tab beside a rail', PHONE, '&in=tab'],
];

for (const [name, device, address] of SCREENS) {
  test(`the tour frames each control and keeps its message clear of it on a ${name}`, async (t) => {
    const page = await gallery.open(t, `?page=tour${address}`, { device });
    const box = (part) => control(page, part).boundingBox();
    for (const [title, subject] of STEPS) {
      await expectText(control(page, 'labTourTit1'), title);
      await eventually(async () => {
        const [target, message] = [await box(subject), await box('paMessage')];
        assert.deepEqual(await box('paObjFeatured'), target);
        assert.ok(!overlap(message, target), `the message covers ${subject}`);
        assert.ok(message.x >= 0 && message.x + message.width <= device.viewport.width);
      });
      await control(page, 'btnNext').click();
    }
    await control(page, 'paTourTransp').waitFor({ state: 'hidden' });
  });
}
