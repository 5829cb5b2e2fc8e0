import assert from 'node:assert/strict';
import { test } from 'node:test';

import { PHONE, control, eventually, idle, resize, useServer } from './harness.js';

const gallery = useServer();

async function boxOf(page, ...names) {
  const box = await control(page, ...names).boundingBox();
  return box && [box.x, box.y, box.width, box.height];
}

const expectBox = (page, name, box) =>
  eventually(async () => assert.deepEqual(await boxOf(page, name), box, name));

// The last box that the server has sent for each of the main form's controls, by name.
function recordBoxes() {
  const names = new Map();
  const boxes = new Map();
  const prepare = (page) => page.route('**/_event', async (route) => {
    const response = await route.fetch();
    for (const { id, name, box } of (await response.json()).changes ?? []) {
      if (name) names.set(id, name);
      if (box) boxes.set(names.get(id), box);
    }
    await route.fulfill({ response });
  });
  return { boxes, prepare };
}

for (const dir of ['ltr', 'rtl']) {
  test(`every box stands where the server put it, ${dir}`, async (t) => {
    const { boxes, prepare } = recordBoxes();
    const page = await gallery.open(t, `?page=grid&dir=${dir}`, { prepare });
    for (const [width, height] of [[1280, 800], [900, 700], [1900, 900]]) {
      await resize(page, width, height);
      await eventually(async () => assert.equal(boxes.get('zkBlock10')[2], width));
      const drawn = await page.$$eval('[data-name^=zkBlock], [data-name^=pa]', (elements, rtl) => elements
        .filter((element) => element.offsetParent)
        .map((element) => {
          const own = element.getBoundingClientRect();
          const outer = element.offsetParent.getBoundingClientRect();
          const left = rtl ? outer.right - own.right : own.left - outer.left;
          return [element.dataset.name, [left, own.top - outer.top, own.width, own.height]];
        }), dir === 'rtl');
      assert.equal(drawn.length, 14);
      for (const [name, box] of drawn) assert.deepEqual(box, boxes.get(name), `${name} at ${width}`);
    }
    await page.unrouteAll({ behavior: 'wait' });
  });
}

test('blocks, hide rules and captions follow a rotation', async (t) => {
  const page = await gallery.open(t, '?page=grid&dir=ltr', { device: PHONE });
  await expectBox(page, 'zkBlock40', [202, 134, 172, 48]);
  assert.equal(await boxOf(page, 'zkBlock50'), null);
  assert.ok(await control(page, 'zkBlock60').isVisible());
  assert.equal(await control(page, 'labTitle').textContent(), 'The block grid...');

  await resize(page, 765, 390);
  await expectBox(page, 'zkBlock40', [390, 134, 360, 48]);
  assert.equal(await control(page, 'labTitle').textContent(), 'The block grid and its rules');
});

test('modal and docked forms take their places and follow a resize', async (t) => {
  const page = await gallery.open(t, '?page=grid&dir=ltr');
  const cases = [
    ['btnModal', [460, 280, 360, 240], [320, 230, 360, 240]],
    ['btnRight', [1000, 0, 280, 800], [720, 0, 280, 700]],
    ['btnBottom', [20, 600, 280, 180], [20, 500, 280, 180]],
  ];
  for (const [button, before, after] of cases) {
    await resize(page, 1280, 800);
    await control(page, button).click();
    await expectBox(page, 'frmSample', before);
    await resize(page, 1000, 700);
    await expectBox(page, 'frmSample', after);
    await control(page, 'btnClose').click();
    await idle(page);
  }
});

test('the resize scripts note the size of the page, and centre a form', async (t) => {
  const page = await gallery.open(t, '?page=resize&dir=ltr');
  const run = async (button) => {
    await control(page, button).click();
    await idle(page);
  };

  await run('btnFrame');
  await run('btnForm');
  await resize(page, 1000, 700);
  await expectBox(page, 'frmWindow', [400, 600, 200, 100]);
  assert.deepEqual(await page.evaluate(() => [window.winWidth, window.winHeight]), [1000, 700]);

  await run('btnCentred');
  const request = page.waitForRequest('**/_event');
  await page.evaluate(() => window.onresize());
  const { event, params } = (await request).postDataJSON();
  assert.deepEqual([event, params], ['_OnResize', { form: 'frmWindow', width: '1000', height: '700' }]);
  await expectBox(page, 'frmWindow', [400, 300, 200, 100]);
});

test('on a phone the docked form keeps its fixed size and leaves the buttons free', async (t) => {
  const page = await gallery.open(t, '?page=resize', { device: PHONE });
  const { width, height } = PHONE.viewport;
  await expectBox(page, 'frmWindow', [width / 2 - 100, height - 100, 200, 100]);
  await control(page, 'btnCentred').tap();
  await idle(page);
  await page.evaluate(() => window.onresize());
  await expectBox(page, 'frmWindow', [width / 2 - 100, height / 2 - 50, 200, 100]);
});

// The sample form lays its blocks out before its controls render: the cut captions keep their link, badge
// and icon all the same, and come back whole where no rule cuts them.
const SCREENS = [[undefined, 'Administ...'], [PHONE, 'Admin...']];
for (const [device, cut, dir] of ['ltr', 'rtl'].flatMap((dir) => SCREENS.map((screen) => [...screen, dir]))) {
  test(`cut captions keep their markup on a form that lays itself out, ${cut} ${dir}`, async (t) => {
    const page = await gallery.open(t, `?page=grid&dir=${dir}`, { device });
    await control(page, 'btnModal').click();
    const link = control(page, 'labDots1').locator('a[href="https://example.org/"]');
    await eventually(async () => assert.equal(await link.textContent(), cut));
    assert.equal(await control(page, 'labDots2').locator('.badge').textContent(), '3');
    assert.equal(await control(page, 'labDots2').textContent(), `${cut}3`);
    assert.ok(await control(page, 'labDots3').locator('i.fa-star').count());
    assert.equal(await control(page, 'labDots3').textContent(), cut);
  });
}
