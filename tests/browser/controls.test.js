import assert from 'node:assert/strict';
import { test } from 'node:test';

import { PHONE, control, eventually, expectText, idle, resize, useServer } from './harness.js';

const gallery = useServer();

const SECTIONS = ['zkBlock111', 'zkBlock121', 'zkBlock131'];

// The tile that holds them ends one gap below its last section.
function expectOpenSections(page, expected) {
  const isOpen = (name) => control(page, name).evaluate((block) => block.offsetHeight > 0);
  const spaceBelow = () =>
    control(page, 'zkBlock131').evaluate((last) => {
      const tile = last.parentElement;
      return tile.clientHeight - last.offsetTop - last.offsetHeight;
    });
  return eventually(async () => {
    assert.deepEqual(await Promise.all(SECTIONS.map(isOpen)), expected);
    assert.equal(await spaceBelow(), 15);
  });
}

test('a tooltip appears on hover with its title, width and style', async (t) => {
  const page = await gallery.open(t, '?page=controls');
  const tip = page.getByRole('tooltip');
  const look = () => tip.evaluate((node) => [node.offsetWidth, getComputedStyle(node).backgroundColor]);

  await control(page, 'btnTip1').hover();
  await expectText(tip, /^Dates Format: dd\/mm\s*$/);
  const [width, plainColor] = await look();
  assert.equal(width, 200);

  await control(page, 'btnTip7').hover();
  await expectText(tip, /^It's "Failed"/);
  assert.notEqual((await look())[1], plainColor);

  await page.mouse.move(0, 0);
  await tip.waitFor({ state: 'detached' });
});

test('a side button opens what was typed', async (t) => {
  const page = await gallery.open(t, '?page=controls');
  await page.evaluate(() => (window.open = (...values) => (window.opened = values)));
  // The marks of a right-to-left page and any blank at either end go.
  for (const [typed, address] of [
    ["example.org/it's", "http://example.org/it's"],
    ['\u00a0\u061cexample\u00ad.org\u2064\u3000', 'http://example.org'],
  ]) {
    await control(page, 'edSite').locator('input').fill(typed);
    await control(page, 'zkBtnLink_edSite').click();
    await idle(page);
    assert.deepEqual(await page.evaluate(() => window.opened), [address, '_blank']);
  }
});

// A page for each: after two hand-overs, the driver's clicks no longer reach a page.
test('a dial or mail button hands over what people write or paste', async (t) => {
  const cases = [
    ['+98 21 1234 5678', 'tel:+98-21-1234-5678'],
    ['(021) 1234-5678', 'tel:021-1234-5678'],
    ['۰۹۱۲.۳۴۵.۶۷۸۹', 'tel:0912-345-6789'],
    // As pasted from a right-to-left page: no-break and thin blanks, direction marks, embeddings and
    // isolates, a non-joiner typed as Shift+Space, en and em dashes, and any other format character.
    ['021\u00a01234\u00a05678', 'tel:021-1234-5678'],
    ['\u200e021-1234-5678\u200e', 'tel:021-1234-5678'],
    ['۰۹۱۲\u200c۳۴۵\u200c۶۷۸۹', 'tel:0912-345-6789'],
    ['\u202b\u200f۰۹۱۲\u2013۳۴۵\u2014۶۷۸۹\u202c', 'tel:0912-345-6789'],
    ['\u2067+98\u2009۲۱\u2069 \u20661234\u2069', 'tel:+98-21-1234'],
    ['\u061c021\u00ad-\u20621234\u180e-5678\u2064', 'tel:021-1234-5678'],
    ['\u3000info@exa\u00admple.org\u061c\u00a0', 'mailto:info@example.org'],
  ];
  for (const [typed, address] of cases) {
    const page = await gallery.open(t, '?page=controls');
    const browser = await page.context().newCDPSession(page);
    await browser.send('Page.enable');
    const handedOver = [];
    browser.on('Page.frameRequestedNavigation', ({ url }) => handedOver.push(url));
    const edit = address.startsWith('tel:') ? 'edPhone' : 'edMail';
    await control(page, edit).locator('input').fill(typed);
    await control(page, `${edit === 'edPhone' ? 'zkBtnPhone_' : 'zkBtnEmail_'}${edit}`).click();
    await eventually(() => assert.deepEqual(handedOver, [address]));
  }
});

test('an accordion closes and opens, and a resize changes nothing', async (t) => {
  const page = await gallery.open(t, '?page=controls');
  const header = control(page, 'labSection02');

  await header.click();
  await expectOpenSections(page, [true, false, true]);
  await resize(page, 1100, 800);
  await expectOpenSections(page, [true, false, true]);
  assert.equal(await header.locator('.fa-angle-down').count(), 1);

  await header.click();
  await expectOpenSections(page, [false, true, false]);
  assert.equal(await control(page, 'labSection03').locator('.fa-plus').count(), 1);
});

test('a phone starts with a section folded and a caption hidden', async (t) => {
  const page = await gallery.open(t, '?page=controls', { device: PHONE });
  await expectText(control(page, 'btnIcon7'), '');
  await expectOpenSections(page, [true, false, true]);
  await control(page, 'labSection02').tap();
  await expectOpenSections(page, [false, true, false]);
});

test('a shortened caption keeps its link, badge and icon from the first paint on', async (t) => {
  const page = await gallery.open(t, '?page=controls');
  const [link, badged, starred] = ['labDots1', 'labDots2', 'labDots3'].map((name) => control(page, name));
  const expectCaptions = async (phone) => {
    await expectText(link.locator('a[href="https://example.org/"]'), phone ? 'Admin...' : 'Administ...');
    await expectText(badged, phone ? 'Ad...3' : 'Admin3');
    await expectText(badged.locator('.badge'), '3');
    await expectText(starred, phone ? 'Win 2...' : 'Win 2x points');
    assert.equal(await starred.locator('.fa-star.fa-1x').count(), 1);
  };

  await expectCaptions(false);
  // In this right-to-left page the dots of a Latin caption still follow its text, on the right.
  const [first, dots] = await link.locator('a').evaluate((element) => {
    const text = document.createTreeWalker(element, NodeFilter.SHOW_TEXT).nextNode();
    const at = (offset) => {
      const range = document.createRange();
      range.setStart(text, offset);
      range.setEnd(text, offset + 1);
      return range.getBoundingClientRect().x;
    };
    return [at(0), at(text.length - 1)];
  });
  assert.ok(dots > first, 'the dots stand before the text');
  for (const phone of [true, true, false, true, false]) {
    await resize(page, phone ? 390 : 1280, 780);
    await expectCaptions(phone);
  }
});

// The middle of each part on the screen, found by its first place in the element's text.
function middlesOf(locator, parts) {
  return locator.evaluate((element, parts) => {
    const nodes = [];
    const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    for (let node; (node = walker.nextNode()); ) nodes.push(node);
    const pointAt = (offset) => {
      for (const node of nodes) {
        if (offset <= node.length) return [node, offset];
        offset -= node.length;
      }
    };
    return parts.map((part) => {
      const at = element.textContent.indexOf(part);
      const range = document.createRange();
      range.setStart(...pointAt(at));
      range.setEnd(...pointAt(at + part.length));
      const box = range.getBoundingClientRect();
      return box.x + box.width / 2;
    });
  }, parts);
}

// Each caption as it is cut, on a phone or a desktop or both, and parts of it from left to right in a
// right-to-left page and in a left-to-right one: the dots go on the way of the text that they replace, and the
// runs keep their order.
const CUT_CAPTIONS = [
  ['labDots4', 'phone', 'مدیریت Users...', ['...', 'Users', 'مدیریت'], ['مدیریت', 'Users', '...']],
  ['labDots4', 'desktop', 'مدیریت Us...', ['Us', '...', 'مدیریت'], ['مدیریت', 'Us', '...']],
  ['labDots5', 'both', 'Users مدی...', ['...', 'مدی', 'Users'], ['Users', '...', 'مدی']],
  ['labDots6', 'both', 'تبریک 🎉...', ['...', '🎉', 'تبریک'], ['...', '🎉', 'تبریک']],
  ['labDots7', 'both', 'Admini...', ['Admini', '...'], ['Admini', '...']],
  ['labDots8', 'both', 'x < y...', ['x', '<', 'y', '...'], ['x', '<', 'y', '...']],
  [
    'labDots9',
    'both',
    'Cafe\u0301 👨‍👩‍👧 مد...',
    ['...', 'مد', '👨‍👩‍👧', 'Cafe\u0301'],
    ['Cafe\u0301', '👨‍👩‍👧', '...', 'مد'],
  ],
];

test('a cut caption reads in its own order, whole letters and all, in either direction', async (t) => {
  for (const direction of ['rtl', 'ltr']) {
    for (const [size, device] of [
      ['phone', { ...PHONE, viewport: { width: 390, height: 844 } }],
      ['desktop', {}],
    ]) {
      const address = `?page=controls${direction === 'ltr' ? '&dir=ltr' : ''}`;
      const page = await gallery.open(t, address, { device });
      for (const [name, on, shown, rightToLeft, leftToRight] of CUT_CAPTIONS) {
        if (on !== 'both' && on !== size) continue;
        const label = control(page, name);
        await expectText(label, shown);
        const middles = await middlesOf(label, direction === 'rtl' ? rightToLeft : leftToRight);
        assert.deepEqual(middles, middles.toSorted((a, b) => a - b), `${name} in ${direction} on a ${size}`);
      }
    }
  }
});
