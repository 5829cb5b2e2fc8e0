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

// How far apart two boxes are; 0 when they touch or overlap.
const gap = (a, b) =>
  Math.max(0, a.x - (b.x + b.width), b.x - (a.x + a.width), a.y - (b.y + b.height), b.y - (a.y + a.height));

const SCROLLED = [
  ['desktop', DESKTOP, '&dir=ltr', 581],
  ['right-to-left desktop', DESKTOP, '', 581],
  ['phone', PHONE, '&dir=ltr', 640],
  ['right-to-left phone', PHONE, '', 640],
  // The subjects below the bar lie out of view: the box scrolls as little as it must to show each step.
  ['desktop scrolled back to the top', DESKTOP, '&dir=ltr', 0],
  ['right-to-left phone scrolled back to the top', PHONE, '', 0],
];

// The server knows no scroll: the message must find its arrow where the browser drew it, in the part of the
// box that can be seen, and leave the box scrolled as it was when both are in view.
for (const [name, device, address, scroll] of SCROLLED) {
  test(`in scrolled content the message stays by its arrow on a ${name}`, async (t) => {
    const page = await gallery.open(t, `?page=tour&in=scroll${address}`, { device });
    const box = (part) => control(page, part).boundingBox();
    const scrollBox = control(page, 'sboxTour');
    await expectText(control(page, 'labTourTit1'), STEPS[0][0]);
    await scrollBox.evaluate((element, top) => (element.scrollTop = top), scroll);
    const scrolled = await scrollBox.evaluate((element) => element.scrollTop);
    // A click from the driver would scroll its button into view first.
    await control(page, 'btnPrior').dispatchEvent('click');
    const seen = await box('sboxTour');
    const within = (inner) =>
      inner.x >= seen.x && inner.x + inner.width <= seen.x + seen.width &&
      inner.y >= seen.y && inner.y + inner.height <= seen.y + seen.height;
    for (const [index, [title, subject]] of STEPS.entries()) {
      await expectText(control(page, 'labTourTit1'), title);
      const arrow = page.locator('[data-name^=labImg]:visible');
      await eventually(async () => {
        const [target, message] = [await box(subject), await box('paMessage')];
        const pointer = await arrow.boundingBox();
        assert.deepEqual(await box('paObjFeatured'), target);
        assert.ok(gap(message, pointer) <= 1, `step ${index}: ${JSON.stringify({ message, pointer })}`);
        assert.ok(!overlap(message, target), `the message covers ${subject}`);
        assert.ok(within(message) && within(pointer), `step ${index}: out of view`);
      });
      if (scroll) assert.equal(await scrollBox.evaluate((element) => element.scrollTop), scrolled);
      await control(page, 'btnNext').dispatchEvent('click');
    }
  });
}
