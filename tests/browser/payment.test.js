// The payer's road in a real browser: link, card, stand-in bank, receipt.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import { startBank } from '../../sandbox/bank/bank.js';
import { untilComplete, watchFetches } from '../../sandbox/chromium.js';
import { SAMPLES, createSampleDatabase, sqlite } from '../../sandbox/database.js';
import { newSecrets } from '../../sandbox/korvel.js';
import { makeToken } from '../../sandbox/token.js';
import {
  DESKTOP, PHONE, booted, control, eventually, expectText, ready, resize, startServer,
} from './harness.js';

const REFUND_NOTICE = /در صورت کسر وجه/;
const BAD_LINK = 'پیوند پرداخت معتبر نیست';
const PAID_ALREADY = /پیش‌تر پرداخت شده‌اند/;

// Runs in the page.
function setPace(tickMs) {
  const { setInterval } = window;
  window.setInterval = (tick, ms) => setInterval(tick, ms === 1000 ? tickMs : ms);
}

// A merchant with a server, a database and a bank of its own.
async function openShop(t, moreSettings = {}) {
  const bank = await startBank();
  t.after(() => bank.stop());
  const server = await startServer({
    program: 'korvel',
    settings: (callbackUrl, root) => ({
      ...newSecrets(),
      ...createSampleDatabase(join(root, 'shop.db'), { callbackUrl }),
      // The server speaks to the bank with the user part; the browser never sees it.
      gateway_url: bank.url.replace('://', '://bankuser:Zq7bank@'),
      ...moreSettings,
    }),
  });
  const sql = (statement) => sqlite(server.settings.db_name, statement);
  const link = (text) => `${server.url}?Token=${makeToken(text, server.settings)}`;
  return {
    bank,
    server,
    sql,
    link,
    // The countdown stands still unless a test gives it a pace, so a slow machine cannot lose to it.
    visit: (text, { tickMs = 1e9, prepare, ...options } = {}) => server.open(t, link(text), {
      wait: booted,
      prepare: (page) => Promise.all([page.addInitScript(setPace, tickMs), prepare?.(page)]),
      ...options,
    }),
    paidRows: () => sql('SELECT IIDPay FROM PaymentResult WHERE BPayed = 1').map((row) => row.IIDPay),
  };
}

const onCard = (page, name) => control(page, 'MainForm', name);
const onReceipt = (page, name) => control(page, 'Accept', name);
const errorBox = (page) => page.locator('.swal2-html-container');

async function goToBank(page) {
  await onCard(page, 'UniButton3').click();
  await page.waitForSelector('#pay');
}

async function payAtBank(page) {
  await page.click('#pay');
  await onReceipt(page, 'zkBlock50').waitFor();
}

test("a payer clicks through to the receipt, though the bank's POST carries no cookies", async (t) => {
  const shop = await openShop(t);
  const page = await shop.visit(SAMPLES.twoInvoices, { device: PHONE, wait: ready });
  await expectText(onCard(page, 'UniLabel3'), 'سارا احمدی');
  await expectText(onCard(page, 'UniLabel7'), '15,900,000 ريال ');

  const start = page.waitForRequest(/startpay\.mellat/);
  await goToBank(page);
  assert.equal(await (await start).headerValue('referer'), shop.server.url, 'the token stays at home');
  assert.equal((await start).url(), `${shop.bank.url}/pgwchannel/startpay.mellat`);
  assert.equal(await (await start).headerValue('authorization'), null);

  const wayBack = page.waitForRequest(shop.server.url);
  await payAtBank(page);
  assert.equal(await (await wayBack).headerValue('cookie'), null);
  await expectText(onReceipt(page, 'UniLabel5'), '1001 و 1002');
  await expectText(onReceipt(page, 'UniLabel9'), shop.bank.ledger.sales.get('1001').reference);
  assert.deepEqual(shop.paidRows(), [1001, 1002]);
  assert.deepEqual(await page.context().cookies(), []);
});

test('a payer who comes back fetches no file again, but a new logo at once', async (t) => {
  const shop = await openShop(t);
  let fetched;
  const page = await shop.visit(SAMPLES.twoInvoices, {
    device: PHONE,
    prepare: async (page) => (fetched = await watchFetches(page)),
    wait: untilComplete,
  });
  const files = async (visit) => {
    await visit();
    await untilComplete(page);
    return fetched()
      .map((address) => new URL(address).pathname + new URL(address).search)
      .filter((address) => !/^\/(\?|_event|$)/.test(address));
  };
  const first = await files(() => {});
  assert.ok(first.some((address) => address.startsWith('/files/fonts/webfonts/BNazanin.woff2?v=')));
  assert.deepEqual(first.filter((address, at) => first.indexOf(address) !== at), [], 'each file once');

  assert.deepEqual(await files(() => page.reload()), []);
  assert.deepEqual(await files(() => page.goto(shop.link(SAMPLES.twoInvoices))), []);

  shop.server.write('images/QOV_Images/merchant-logo.svg', '<svg xmlns="http://www.w3.org/2000/svg"/>');
  await eventually(async () => {
    const again = await files(() => page.goto(shop.link(SAMPLES.twoInvoices)));
    const paths = again.map((address) => address.split('?')[0]);
    assert.deepEqual(paths, ['/files/images/QOV_Images/merchant-logo.svg']);
  });
});

test("the merchant's own sheet recolours the card and the receipt", async (t) => {
  const shop = await openShop(t);
  shop.server.write('css/servermodule_customcss_userdef.css', ':root { --qov-accent: #0a7d4f; --qov-success: #7a1f5c; }');
  const page = await shop.visit(SAMPLES.twoInvoices);
  const edge = (selector) => page.$eval(selector, (card) => getComputedStyle(card).borderTopColor);
  assert.equal(await edge('.qov-border'), 'rgb(10, 125, 79)');
  // The button's shadow is a shade of its colour.
  const shadow = await page.$eval('.qov-btn', (button) => getComputedStyle(button).boxShadow);
  assert.match(shadow, /^(color\(srgb 0\.0392\d* 0\.490\d* 0\.309\d* \/ 0\.2\)|rgba\(10, 125, 79, 0\.2\)) /);
  await goToBank(page);
  await payAtBank(page);
  assert.equal(await edge('.qov-receipt .qov-border'), 'rgb(122, 31, 92)');
});

test('the countdown takes the payer to the bank, even while the libraries hang', async (t) => {
  const shop = await openShop(t);
  const page = await shop.visit(SAMPLES.twoInvoices, {
    tickMs: 40,
    prepare: (page) => page.route(/jquery/, () => {}),
    wait: (page) => page.waitForSelector('#pay'),
  });
  await expectText(page.locator('#order'), '1001');
  assert.equal(shop.bank.calls.length, 1);
});

test('the load mask covers the card until a slow bank answers the button or the countdown', async (t) => {
  const shop = await openShop(t);
  for (const tickMs of [undefined, 40]) {
    let giveUp = null;
    shop.bank.fail('bpPayRequest', () => new Promise((resolve) => (giveUp = resolve)), 1);
    const page = await shop.visit(SAMPLES.twoInvoices, { tickMs });
    if (!tickMs) await onCard(page, 'UniButton3').click();
    await eventually(() => assert.ok(giveUp));
    assert.equal(await page.locator('.x-mask').count(), 1);

    giveUp();
    await expectText(errorBox(page), /ESoapError/);
    await page.locator('.x-mask').waitFor({ state: 'detached' });
  }
});

test('cancelling marks nothing, and the bank refuses the same order again', async (t) => {
  const shop = await openShop(t);
  const page = await shop.visit(SAMPLES.twoInvoices);
  await goToBank(page);
  await page.click('#cancel');
  await expectText(errorBox(page), REFUND_NOTICE);
  assert.deepEqual(shop.paidRows(), []);
  await page.click('.swal2-confirm');
  await onCard(page, 'UniButton3').click();
  await expectText(errorBox(page), REFUND_NOTICE);

  await page.goto(shop.link(SAMPLES.twoInvoices));
  await onCard(page, 'UniButton3').click();
  await expectText(errorBox(page), 'شماره درخواست تکراری است');
  await page.click('.swal2-confirm');
  await onCard(page, 'UniButton3').click({ trial: true });
});

test('the return survives a restart, and a reload finishes it when an answer was lost', async (t) => {
  const shop = await openShop(t);
  const page = await shop.visit(SAMPLES.commaInName);
  await goToBank(page);
  await shop.server.stop('SIGKILL');
  await shop.server.start();

  shop.bank.fail('bpSettleRequest', 'lose');
  await page.click('#pay');
  await expectText(errorBox(page), /ESoapError/);
  // Marked before the settle: the bank holds the verified sale.
  assert.deepEqual(shop.paidRows(), [1003]);

  shop.bank.recover();
  await page.reload();
  await expectText(onReceipt(page, 'UniLabel3'), 'فروشگاه نیلوفر, شعبه ۲');
  assert.deepEqual(shop.paidRows(), [1003]);
});

test('the return may land on a second instance', async (t) => {
  const shop = await openShop(t);
  const second = await startServer({ program: 'korvel', settings: shop.server.settings });
  shop.sql(`UPDATE ZCodes SET CChar4 = '${second.url}'`);
  const page = await shop.visit(SAMPLES.twoInvoices);
  await goToBank(page);
  await payAtBank(page);
  assert.equal(page.url(), second.url);
  assert.deepEqual(shop.paidRows(), [1001, 1002]);
});

test('markup from the token, the database or the bank is shown as text', async (t) => {
  const markup = '<img src=x id=evil>"; [[cols:0]] %41';
  const shop = await openShop(t);
  shop.sql(`UPDATE RozeErrorBank SET ErrorDesc = '${markup}'`);
  const page = await shop.visit(`PaymentID=7&Amount=5&CustomerID=${markup}&PaymentMethod=1`);
  await expectText(onCard(page, 'UniLabel3'), markup);

  for (const result of ['34', markup]) {
    shop.bank.fail('bpPayRequest', { result }, 1);
    await onCard(page, 'UniButton3').click();
    await errorBox(page).filter({ hasText: markup }).waitFor();
    await page.click('.swal2-confirm');
    await errorBox(page).waitFor({ state: 'detached' });
  }
  await goToBank(page);
  await payAtBank(page);
  await expectText(onReceipt(page, 'UniLabel3'), markup);

  await page.goto(shop.link(`IIDPay=${markup}`));
  await expectText(errorBox(page), BAD_LINK);
});

test('a link that asks for other than its invoices owe is refused before the bank', async (t) => {
  const shop = await openShop(t);
  shop.sql("INSERT INTO PaymentResult (IIDPay, ICustID, NPayment) VALUES (1021, 1, NULL)");
  for (const [text, why] of [
    ['PaymentID=1011,1012&Amount=1&CustomerID=x&PaymentMethod=1', 'it asks 1 for invoices that owe 830000000'],
    ['PaymentID=1003,1003&Amount=980000,980000&CustomerID=x&PaymentMethod=1', null],
    ['IIDPay=1003,1021', 'invoice 1021 holds no amount that can be charged'],
  ]) {
    const page = await shop.visit(text);
    if (why) {
      await expectText(errorBox(page), BAD_LINK);
      await page.click('.swal2-confirm');
      await onCard(page, 'UniButton3').click();
      await expectText(errorBox(page), BAD_LINK);
      await eventually(() => assert.match(shop.server.log(), new RegExp(`Payment link refused: .* why=${why}`)));
    } else {
      await expectText(onCard(page, 'UniLabel7'), '980,000 ريال ');
      await goToBank(page);
      await payAtBank(page);
      await expectText(onReceipt(page, 'UniLabel7'), '980,000 ريال ');
    }
  }
  assert.deepEqual(shop.bank.calls.filter((call) => call.operation === 'bpPayRequest').map((call) => String(call.request.amount)),
    ['980000']);
  assert.deepEqual(shop.paidRows(), [1003]);
});

test('a card left open while its rows are paid elsewhere charges only what is still owed', async (t) => {
  const shop = await openShop(t);
  const waiting = await shop.visit('IIDPay=1001');
  const both = await shop.visit(SAMPLES.twoInvoices);
  await goToBank(both);
  await payAtBank(both);
  await onCard(waiting, 'UniButton3').click();
  await expectText(errorBox(waiting), PAID_ALREADY);

  const three = await shop.visit('IIDPay=1003,1011', { device: PHONE });
  shop.sql('UPDATE PaymentResult SET BPayed = 1 WHERE IIDPay = 1011');
  await onCard(three, 'UniButton3').click();
  await expectText(onCard(three, 'UniLabel5'), '1003');
  await expectText(onCard(three, 'UniLabel7'), '980,000 ريال ');
  await expectText(onCard(three, 'TimerLabel'), '30 ثانیه ی دیگر');
  await expectText(errorBox(three), /فاکتورهای این پیوند تغییر کرده‌اند/);
  await three.click('.swal2-confirm');
  assert.deepEqual(shop.bank.calls.filter((call) => call.operation === 'bpPayRequest').map((call) => String(call.request.orderId)),
    ['1001']);
  await goToBank(three);
  await payAtBank(three);
  await expectText(onReceipt(three, 'UniLabel5'), '1003');
});

test('a payer who comes back without the cookies is told what happens to the money', async (t) => {
  const shop = await openShop(t);
  const page = await shop.visit(SAMPLES.twoInvoices, { device: PHONE });
  await goToBank(page);
  await page.context().clearCookies();
  await page.click('#pay');
  await expectText(errorBox(page), REFUND_NOTICE);
  const sale = shop.bank.ledger.sales.get('1001');
  await eventually(() => assert.match(shop.server.log(), new RegExp(
    `Payment returned without cookies: order=1001 reference=${sale.reference} RefId=${sale.refId} ResCode=0 `)));
  assert.deepEqual(shop.paidRows(), []);
});

test('a reload of the receipt says that it is paid, and finishes nothing again', async (t) => {
  const shop = await openShop(t);
  const page = await shop.visit(SAMPLES.commaInName, { device: PHONE });
  await goToBank(page);
  await payAtBank(page);
  // The bank's fields are posted again, and the cookies are gone.
  await page.reload({ waitUntil: 'commit' });
  await booted(page);
  await expectText(errorBox(page), PAID_ALREADY);
  const sale = shop.bank.ledger.sales.get('1003');
  await eventually(() => assert.match(shop.server.log(), new RegExp(
    `Payment returned without cookies: order=1003 reference=${sale.reference} .* \\(it was recorded before`)));
  assert.doesNotMatch(shop.server.log(), /nothing was verified/);
  assert.deepEqual(shop.paidRows(), [1003]);
});

test('a tab whose cookies another tab wrote over is told, and leaves them for that tab', async (t) => {
  const shop = await openShop(t);
  const first = await shop.visit(SAMPLES.commaInName);
  const second = await first.context().newPage();
  await second.goto(shop.link(SAMPLES.twoInvoices), { waitUntil: 'commit' });
  await booted(second);
  await goToBank(first);
  await goToBank(second);

  await first.click('#pay');
  await expectText(errorBox(first), REFUND_NOTICE);
  await eventually(() => assert.match(shop.server.log(),
    /Payment returned without its cookies: order=1003 .* cookies_order=1001 \(nothing was verified/));
  assert.equal(shop.bank.ledger.sales.get('1003').state, 'paid');

  await payAtBank(second);
  await expectText(onReceipt(second, 'UniLabel5'), '1001 و 1002');
  assert.deepEqual(shop.paidRows(), [1001, 1002]);
});

test('a paid invoice is not charged again, and a link with nothing open says so', async (t) => {
  const shop = await openShop(t);
  shop.sql('UPDATE PaymentResult SET BPayed = 1 WHERE IIDPay = 1001');
  const page = await shop.visit(SAMPLES.twoInvoices);
  await expectText(onCard(page, 'UniLabel5'), '1002');
  await expectText(onCard(page, 'UniLabel7'), '3,400,000 ريال ');
  await goToBank(page);
  await expectText(page.locator('#order'), '1002');
  await payAtBank(page);
  assert.deepEqual(shop.paidRows(), [1001, 1002]);

  const again = await shop.visit(SAMPLES.twoInvoices, { tickMs: 40 });
  await expectText(errorBox(again), PAID_ALREADY);
  await again.click('.swal2-confirm');
  await onCard(again, 'UniButton3').click();
  await expectText(errorBox(again), PAID_ALREADY);
  assert.equal(shop.bank.calls.filter((call) => call.operation === 'bpPayRequest').length, 1);
});

test('coming back from the bank without paying does not send the same order again', async (t) => {
  const shop = await openShop(t);
  const page = await shop.visit(SAMPLES.twoInvoices, { tickMs: 40 });
  await page.waitForSelector('#pay');
  await page.goBack();
  await expectText(errorBox(page), REFUND_NOTICE);
  await page.waitForTimeout(2000);
  await expectText(errorBox(page), REFUND_NOTICE);
  assert.equal(shop.bank.calls.filter((call) => call.operation === 'bpPayRequest').length, 1);
  assert.deepEqual(shop.paidRows(), []);
});

// Runs in the page, and lists what is wrong with a card.
function flawsOf(card) {
  const flaws = [];
  const within = (inner, outer) => inner.left >= outer.left - 1 && inner.right <= outer.right + 1 &&
    inner.top >= outer.top - 1 && inner.bottom <= outer.bottom + 1;
  const overlap = (a, b) =>
    a.left < b.right - 1 && b.left < a.right - 1 && a.top < b.bottom - 1 && b.top < a.bottom - 1;

  const scroller = card.parentElement;
  scroller.scrollTop = 0;
  const frame = card.getBoundingClientRect();
  if (!within(frame, new DOMRect(0, 0, innerWidth, scroller.scrollHeight))) flaws.push('out of reach');
  if (Math.abs(frame.left - (innerWidth - frame.right)) > 2) flaws.push('off centre');
  if (scroller.scrollWidth > scroller.clientWidth) flaws.push('scrolls sideways');
  const scrolls = getComputedStyle(scroller).overflowY === 'auto' && scroller.clientHeight <= innerHeight;
  if (!scrolls) flaws.push('cannot scroll');

  const texts = [...card.querySelectorAll('label, button')];
  for (const [index, text] of texts.entries()) {
    const { name } = text.dataset;
    const box = text.getBoundingClientRect();
    const whole = box.width && within(box, frame) && text.scrollWidth <= text.clientWidth;
    if (!whole) flaws.push(`${name} is cut off`);
    if (parseFloat(getComputedStyle(text).fontSize) < 14) flaws.push(`${name} is too small to read`);
    if (text.matches('button') && box.height < 44) flaws.push(`${name} is too small to touch`);
    if (texts.slice(0, index).some((other) => overlap(box, other.getBoundingClientRect()))) {
      flaws.push(`${name} overlaps`);
    }
  }
  return flaws;
}

const SCREENS = [[320, 568], [390, 780], [412, 915], [768, 1024], [800, 1280], [1080, 1920], [1440, 2560]];

for (const [name, device] of Object.entries({ desktop: DESKTOP, phone: PHONE })) {
  test(`card and receipt are whole and centred on every ${name} screen, upright and sideways`, async (t) => {
    const shop = await openShop(t, { seal_id: '1', seal_code: 'code' });
    const page = await shop.visit(SAMPLES.tenInvoices, { device });

    const sweep = async (form) => {
      for (const size of SCREENS.flatMap(([short, long]) => [[short, long], [long, short]])) {
        await resize(page, ...size);
        assert.deepEqual(await control(page, form, 'zkBlock50').evaluate(flawsOf), [], `${form} at ${size}`);
        assert.ok(await control(page, form, 'zkBlock250').isHidden());
      }
    };
    await sweep('MainForm');
    assert.ok(await onCard(page, 'EnamadLbl').locator('img').isVisible());
    await goToBank(page);
    await payAtBank(page);
    await ready(page);
    await sweep('Accept');
  });
}
