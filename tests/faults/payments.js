// No payment is lost: each fault strikes a few payers at each step, and then they load the page again.
import assert from 'node:assert/strict';
import { after, afterEach, before, describe, it } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { FAILURES } from '../../sandbox/bank/bank.js';
import { MERCHANT } from '../../sandbox/bank/ledger.js';
import { INVOICE_AMOUNT, Shop } from './shop.js';

const PAYERS_AT_ONCE = 3;
const PAY_STEPS = ['wsdl', 'bpPayRequest'];
const RETURN_STEPS = ['wsdl', 'bpSaleReferenceIdRequest', 'bpVerifyRequest', 'bpSettleRequest'];
const PAYMENT_DATE = /^14\d\d\/\d\d\/\d\d \d\d:\d\d:\d\d$/;

export function describePayments(name, startDatabase) {
  const shop = new Shop();
  const orders = [];

  const saleOf = (order) => shop.bank.ledger.sales.get(order.id);
  const showsReceipt = (page) => page.received.includes('"Accept"');
  const each = (batch, action) => Promise.all(batch.map(action));

  function newOrders() {
    const batch = Array.from({ length: PAYERS_AT_ONCE }, () => shop.newOrder());
    orders.push(...batch);
    return batch;
  }

  async function openCard(order) {
    order.card = await order.payer.open(order.link);
  }

  async function goToBank(order, choice = 'pay') {
    await openCard(order);
    await order.card.clickPay();
    order.wayBack = await order.payer.visitBank(shop.bank.url, order.card, choice);
  }

  async function paidOrders() {
    const batch = newOrders();
    await each(batch, (order) => goToBank(order));
    return batch;
  }

  // Gives the page, or nothing when no instance lived to answer.
  const comeBack = (order) => order.payer.open(...order.wayBack).catch(expectBadGateway);

  function expectBadGateway(error) {
    if (error.status !== 502 && error.status !== 410) throw error;
  }

  async function expectReceipt(order) {
    const page = await order.payer.open(...order.wayBack);
    assert.ok(showsReceipt(page), `order ${order.id} has no receipt`);
    assert.ok(page.received.includes(saleOf(order).reference));
  }

  function expectErrorBox(page) {
    assert.match(page.received, /E(Soap|Database)\w+/);
    assert.ok(!showsReceipt(page));
    assert.ok(!page.received.includes(MERCHANT.userPassword));
    assert.ok(!page.received.includes('<b>fail'), 'the bank\'s text became markup');
  }

  // What can go wrong while the bank has a request in hand. `mend` follows once the payers have met it.
  const killed = { mend: () => shop.revive() };
  const FAULTS = {
    ...Object.fromEntries(Object.entries(FAILURES).map(([how, strike]) => [`bank: ${how}`, { strike }])),
    'killed before the bank acts': { ...killed, strike: () => shop.kill() },
    'killed after the bank acts': { ...killed, strike: (carryOut) => carryOut().then(() => shop.kill()) },
  };

  async function underFault(step, { strike, mend }, action) {
    let struck = false;
    shop.bank.fail(step, (carryOut) => ((struck = true), strike(carryOut)));
    await action();
    shop.bank.recover();
    await mend?.();
    assert.ok(struck, `${step} was never reached`);
  }

  // A new process has to read the service description again.
  const restart = () => shop.kill().then(() => shop.revive());

  function expectBooksToAgree() {
    const settled = new Map();
    for (const order of orders) {
      const sale = saleOf(order);
      if (!sale?.reference || (order.mayBeGivenBack && sale.state === 'reversed')) continue;
      assert.equal(sale.state, 'settled', `order ${order.id}`);
      assert.equal(sale.amount, String(2 * INVOICE_AMOUNT));
      for (const row of order.rows) settled.set(row, sale.reference);
    }
    for (const { id, paid, reference, date } of shop.database.invoices()) {
      assert.deepEqual([id, paid, reference], [id, Number(settled.has(id)), settled.get(id) ?? null]);
      if (paid) assert.match(date, PAYMENT_DATE);
    }
  }

  describe(`payments on ${name}`, { timeout: 240_000 }, () => {
    before(() => shop.start(startDatabase));
    after(() => shop.stop());
    afterEach(expectBooksToAgree);

    it('records those who pay and not those who cancel', async () => {
      await each(await paidOrders(), expectReceipt);
      await each(newOrders(), async (order) => {
        await goToBank(order, 'cancel');
        assert.ok(!showsReceipt(await order.payer.open(...order.wayBack)));
      });
    });

    for (const [faultName, fault] of Object.entries(FAULTS)) {
      it(`on the way to the bank, ${faultName}`, async () => {
        for (const step of PAY_STEPS) {
          if (step === 'wsdl') await restart();
          const batch = newOrders();
          await each(batch, openCard);
          await underFault(step, fault, () => each(batch, ({ card }) => (
            card.clickPay().then(() => expectErrorBox(card), expectBadGateway))));
          // The bank takes an order once, so only those that it never saw can go on.
          await each(batch.filter((order) => !saleOf(order)), async (order) => {
            await goToBank(order);
            await expectReceipt(order);
          });
        }
      });

      it(`on the way back, ${faultName}`, async () => {
        for (const step of RETURN_STEPS) {
          const batch = await paidOrders();
          if (step === 'wsdl') await restart();
          await underFault(step, fault, () => each(batch, async (order) => {
            const page = await comeBack(order);
            if (page) expectErrorBox(page);
          }));
          await each(batch, expectReceipt);
        }
      });
    }

    it('of two sales of the same rows, one is kept and the other given back, whatever fails', async () => {
      for (const [faultName, fault] of [['nothing', null], ...Object.entries(FAULTS)]) {
        const first = shop.newOrder();
        const second = shop.newOrder([...first.rows].reverse());
        const pair = [first, second];
        for (const order of pair) Object.assign(order, { mayBeGivenBack: true });
        orders.push(...pair);
        await each(pair, (order) => goToBank(order));
        // Both at once; with a fault, the one given back meets it, and comes again.
        if (fault) await underFault('bpReversalRequest', fault, () => each(pair, comeBack));
        await each(pair, comeBack);
        const states = pair.map((order) => saleOf(order).state).sort();
        assert.deepEqual(states, ['reversed', 'settled'], `${faultName}: ${states}`);
        const kept = pair.find((order) => saleOf(order).state === 'settled');
        assert.deepEqual(shop.database.invoices().filter(({ id }) => first.rows.includes(id))
          .map(({ reference }) => reference), [saleOf(kept).reference, saleOf(kept).reference]);
      }
    });

    it('an amount that the mark could not match is refused before the bank, in a float or a text', async () => {
      const refused = async (value) => {
        const order = shop.newOrder();
        shop.database.sql(`UPDATE PaymentResult SET NPayment = ${value} WHERE IIDPay = ${order.rows[1]}`);
        const card = await order.payer.open(order.link);
        await card.clickPay();
        assert.match(card.received, /پیوند پرداخت معتبر نیست/, value);
        assert.ok(!saleOf(order), value);
        const line = `Payment link refused: order=${order.id} rows=${order.rows.join(',')} `;
        const logged = () => shop.logs().join('').includes(line);
        for (let tries = 0; tries < 300 && !logged(); ++tries) await sleep(10);
        assert.ok(logged(), value);
      };
      for (const value of ['12500000*CAST(1.09 AS FLOAT)', 'CAST(0.1 AS FLOAT)*3*10000']) await refused(value);
      await shop.database.withTextAmounts(async (values) => {
        for (const value of values) await refused(value);
      });
      await each(await paidOrders(), expectReceipt);
    });

    it('the database goes away at each step of the way back', async () => {
      for (const step of ['before', ...RETURN_STEPS.slice(1)]) {
        const batch = await paidOrders();
        let dropped;
        const drop = () => (dropped ??= shop.database.drop());
        if (step === 'before') await drop();
        else shop.bank.fail(step, (carryOut) => drop().then(carryOut));
        const received = [];
        await each(batch, async (order) => {
          const page = await comeBack(order);
          // The rows are marked before the settle, which needs no database, unless another payer's
          // settle took it away first.
          if (step === 'bpSettleRequest' && showsReceipt(page)) received.push(order);
          else expectErrorBox(page);
        });
        shop.bank.recover();
        await shop.database.restore();
        await each(batch.filter((order) => !received.includes(order)), expectReceipt);
      }
    });

    it('connections that died in the pool go unnoticed, by a query and by the update', async () => {
      await shop.database.drop();
      await shop.database.restore();
      for (const order of await paidOrders()) {
        shop.bank.fail('bpVerifyRequest', (carryOut) => (shop.database.cutConnections(), carryOut()), 1);
        await expectReceipt(order);
      }
    });

    it('the tables change under the statements that each connection keeps prepared', async () => {
      const batch = await paidOrders();
      shop.database.changeTables();
      await each(batch, expectReceipt);
    });

    it('killed during the update, with the verified sale already in the log', async () => {
      const batch = await paidOrders();
      const release = await shop.database.blockWrites();
      const returns = each(batch, comeBack);
      const isLogged = ({ id }) => shop.logs().join('').includes(`Payment verified: order=${id} `);
      for (let tries = 0; tries < 1000 && !batch.every(isLogged); ++tries) await sleep(10);
      await shop.kill();
      await Promise.all([returns, release()]);
      await shop.revive();
      assert.ok(batch.every(isLogged));
      await each(batch, expectReceipt);
    });

    it('the reply with the receipt is lost, so the cookies stay', async () => {
      await each(await paidOrders(), async (order) => {
        const cookies = new Map(order.payer.cookies);
        await expectReceipt(order);
        order.payer.cookies = cookies;
        await expectReceipt(order);
      });
    });

    it('a flood of pages from one address is cut short, and a payer from another pays', async () => {
      const flooder = shop.newClient('127.0.0.3');
      const { link } = shop.newOrder();
      const statuses = await Promise.all(Array.from({ length: 400 }, () => (
        flooder.load(link).then(() => 200, (error) => error.status))));
      assert.ok(statuses.includes(200) && statuses.includes(429), 'the proxy let all through, or none');
      assert.ok(statuses.every((status) => status === 200 || status === 429), String(statuses));
      await each(await paidOrders(), expectReceipt);
    });

    it('both instances took part, and logged every sale and no password', () => {
      const logs = shop.logs();
      const references = orders.map((order) => saleOf(order)?.reference).filter(Boolean);
      for (const log of logs) assert.ok(references.some((reference) => log.includes(reference)));
      for (const reference of references) assert.ok(logs.some((log) => log.includes(reference)), reference);
      assert.ok(!logs.join('').includes(MERCHANT.userPassword));
    });
  });
}
