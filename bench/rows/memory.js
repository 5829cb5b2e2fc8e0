// What an open card holds, and whether a closed one leaves anything behind.
import { forEach, repeat } from '../load.js';
import { residentKilobytes } from '../meters.js';
import { Visitor } from '../visitor.js';

const MOST_KILOBYTES = 64;
const HELD_OPEN = 5000;
// Each of the allocator's heaps grows to its own high-water mark first, a few megabytes in all.
const WARM_UP = 50_000;
const CARDS = 100_000;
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
  await openAndClose(link, WARM_UP);
  const before = await residentKilobytes(korvel.pid);
  await openAndClose(link, CARDS);
  const after = await residentKilobytes(korvel.pid);
  return { readings: [before, after], bytesLeft: ((after - before) * 1024) / CARDS };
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
    const { readings, bytesLeft } = await bytesLeftPerCard(shop);
    const kilobytes = await kilobytesPerCard(shop);
    const megabytes = readings.map((reading) => (reading / 1024).toFixed(1)).join(' to ');
    return {
      figure: `${kilobytes.toFixed(1)} KB; ${megabytes} MB, ${bytesLeft.toFixed(0)} bytes a card`,
      met: kilobytes <= MOST_KILOBYTES && bytesLeft <= MOST_BYTES_LEFT,
    };
  },
};
