// What an open card holds, and whether a closed one leaves anything behind.
import { forEach, repeat } from '../load.js';
import { residentKilobytes } from '../meters.js';
import { Visitor } from '../visitor.js';

const MOST_KILOBYTES = 64;
const HELD_OPEN = 5000;
const BATCHES = 10;
const BATCH = 10_000;
// Half the heap's smallest block, so one block lost for each card cannot pass.
const MOST_BYTES_LEFT = 16;

async function openAndClose(link, count) {
  await repeat(count, async () => {
    const visitor = await Visitor.openCard(link);
    await visitor.countDown();
    await visitor.leave();
  });
}

async function bytesLeftPerCard({ korvel, link }) {
  const readings = [];
  for (let batch = 0; batch < BATCHES; batch++) {
    await openAndClose(link, BATCH);
    readings.push(await residentKilobytes(korvel.pid));
  }
  const [first, last] = [readings[0], readings.at(-1)];
  return { first, last, bytesLeft: ((last - first) * 1024) / ((BATCHES - 1) * BATCH) };
}

async function kilobytesPerCard({ korvel, link }) {
  const before = await residentKilobytes(korvel.pid);
  const visitors = await repeat(HELD_OPEN, () => Visitor.openCard(link));
  await forEach(visitors, (visitor) => visitor.countDown());
  return ((await residentKilobytes(korvel.pid)) - before) / HELD_OPEN;
}

export const memory = {
  title: 'Memory for an open card',
  target: `at most ${MOST_KILOBYTES} KB; flat over 100,000`,
  async measure(shop) {
    // In this order: a leak could hide in the memory that thousands of cards have given back.
    const { first, last, bytesLeft } = await bytesLeftPerCard(shop);
    const kilobytes = await kilobytesPerCard(shop);
    const megabytes = (reading) => `${(reading / 1024).toFixed(1)} MB`;
    return {
      figure: `${kilobytes.toFixed(1)} KB; ${megabytes(first)} after 10,000, ${megabytes(last)} after 100,000`,
      met: kilobytes <= MOST_KILOBYTES && bytesLeft <= MOST_BYTES_LEFT,
    };
  },
};
