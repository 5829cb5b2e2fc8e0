// How the other payers fare while many wait for a bank that has taken their request and says nothing.
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';

import { FAILURES } from '../../sandbox/bank/bank.js';
import { paced, repeat } from '../load.js';
import { median, percentile } from '../meters.js';
import { Visitor } from '../visitor.js';

const WAITING = 200;
const VISITS = { count: 1000, perSecond: 200 };
const TICKS_IN_A_VISIT = 3;
const PATIENCE_MS = 10_000;

async function timeVisits(link) {
  const latencies = await paced(VISITS, async () => {
    const visitor = await Visitor.openCard(link);
    for (let tick = 0; tick < TICKS_IN_A_VISIT; tick++) await visitor.countDown();
    await visitor.leave();
  });
  return { usual: median(latencies), slow: percentile(latencies, 99) };
}

// Returns when the bank holds all their requests. Gives a function that counts those who still wait.
async function strandPayers({ bank, link }) {
  let held = 0;
  let released = 0;
  bank.fail('bpPayRequest', () => (held++, FAILURES.hang()), WAITING);
  for (const { page } of await repeat(WAITING, () => Visitor.openCard(link))) {
    page.clickPay().catch(() => {}).then(() => released++);
  }
  for (const deadline = Date.now() + PATIENCE_MS; held < WAITING; await sleep(10)) {
    assert.ok(Date.now() < deadline, `Only ${held} payers reached the bank`);
  }
  return () => held - released;
}

async function startPayment(link) {
  const { page } = await Visitor.openCard(link);
  await page.clickPay();
  assert.match(page.received, /startpay\.mellat/, 'A payer whom the bank answers was not sent there');
}

export const hang = {
  title: '200 payers waiting on a bank that hangs',
  target: 'the others are served as before',
  async measure(shop) {
    // Unmeasured, or the first figure would carry the server's start and be easy to match.
    await timeVisits(shop.link);
    const before = await timeVisits(shop.link);
    const stillWaiting = await strandPayers(shop);
    const during = await timeVisits(shop.link);
    await startPayment(shop.link);
    assert.equal(stillWaiting(), WAITING, 'Some payers did not wait to the end');

    const both = (key) => `${during[key].toFixed(1)} ms (before ${before[key].toFixed(1)})`;
    return {
      figure: `median ${both('usual')}, 99th percentile ${both('slow')}`,
      met: during.usual <= before.usual * 1.25 + 1 && during.slow <= before.slow * 2 + 10,
    };
  },
};
