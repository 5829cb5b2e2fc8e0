import assert from 'node:assert/strict';
import { test } from 'node:test';

import { DESKTOP, PHONE, control, eventually, expectText, resize, useServer } from './harness.js';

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

// The user's phone, upright, and what a window becomes when it changes size: narrower, or turned on its side.
const UPRIGHT = { ...PHONE, viewport: { width: 390, height: 844 } };
const SIZES = [
  ['desktop', DESKTOP, { width: 1000, height: 640 }],
  ['phone', UPRIGHT, { width: 844, height: 390 }],
];
const DIRECTIONS = [
  ['left to right', '&dir=ltr'],
  ['right to left', ''],
];
// What the user does while the tour goes on: where the box is scrolled before a step, and at which step the
// window changes size. The wide frame stands past the side that its box does not scroll.
const WALKS = [
  ['the box scrolled to 150 before the last step', '&in=scroll', { scroll: [3, 150] }],
  ['the box scrolled to 250 before the last step', '&in=scroll', { scroll: [3, 250] }],
  ['the window changing size in the middle', '&in=scroll', { resize: 2 }],
  ['a frame wider than the screen', '&in=wide', {}],
];
const MARGIN = 10;

for (const [size, device, resized] of SIZES) {
  for (const [direction, address] of DIRECTIONS) {
    for (const [walk, holder, { scroll: [scrollAt, top] = [], resize: resizeAt }] of WALKS) {
      test(`the tour shows each subject with its arrow and message: ${walk}, ${size}, ${direction}`, async (t) => {
        const page = await gallery.open(t, `?page=tour${holder}${address}`, { device });
        const box = (part) => control(page, part).boundingBox();
        const scrollBox = control(page, 'sboxTour');
        const scrolled = () => scrollBox.evaluate(({ scrollLeft, scrollTop }) => ({ scrollLeft, scrollTop }));
        // The box's inside, less the margin, within the window.
        const seen = () =>
          scrollBox.evaluate((element, margin) => {
            const outer = element.getBoundingClientRect();
            const [left, top] = [outer.left + element.clientLeft, outer.top + element.clientTop];
            const right = Math.min(left + element.clientWidth, innerWidth);
            const bottom = Math.min(top + element.clientHeight, innerHeight);
            return { left: left + margin, top: top + margin, right: right - margin, bottom: bottom - margin };
          }, MARGIN);
        const inside = (area, piece) =>
          piece.x >= area.left - 1 && piece.x + piece.width <= area.right + 1 &&
          piece.y >= area.top - 1 && piece.y + piece.height <= area.bottom + 1;
        const across = (area, piece) => piece.x >= area.left && piece.x + piece.width <= area.right;
        let userTop = 0;
        for (const [index, [title, subject]] of STEPS.entries()) {
          if (index === scrollAt) {
            await scrollBox.evaluate((element, to) => (element.scrollTop = to), top);
            userTop = top;
          }
          // A click from the driver would scroll its button into view first.
          if (index) await control(page, 'btnNext').dispatchEvent('click');
          await expectText(control(page, 'labTourTit1'), title);
          if (index === resizeAt) {
            await resize(page, resized.width, resized.height);
            // The page's boxes go back to their tops at a new size.
            userTop = 0;
          }
          const arrow = page.locator('[data-name^=labImg]:visible');
          await eventually(async () => {
            const [target, message] = [await box(subject), await box('paMessage')];
            const [pointer, area] = [await arrow.boundingBox(), await seen()];
            const step = `step ${index}: ${JSON.stringify({ area, target, pointer, message })}`;
            assert.deepEqual(await box('paObjFeatured'), target);
            assert.ok(gap(message, pointer) <= 1 || !across(area, target), step);
            assert.ok(!overlap(message, target), step);
            // What the box cannot bring into view along its fixed axis leaves the message held within it.
            const shown = across(area, target) ? [target, pointer, message] : [message];
            assert.ok(shown.every((piece) => inside(area, piece)), step);
            assert.equal((await scrolled()).scrollLeft, 0, step);
          });
        }
        await control(page, 'btnNext').dispatchEvent('click');
        await control(page, 'paTourTransp').waitFor({ state: 'hidden' });
        assert.deepEqual(await scrolled(), { scrollLeft: 0, scrollTop: userTop });
      });
    }
  }
}
