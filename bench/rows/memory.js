// What an open card holds, and whether a closed one leaves anything behind.
import { forEach, repeat } from '../load.js';
import { median, residentKilobytes } from '../meters.js';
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
  // A leak shows in every batch; the pools of threads and connections grow in a few, until they suffice.
  const usualGrowth = median(readings.slice(1).map((reading, batch) => reading - readings[batch]));
  return { readings, bytesLeft: (usualGrowth * 1024) / BATCH };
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
    const megabytes = [0, 4, 9].map((batch) => (readings[batch] / 1024).toFixed(1)).join(', ');
    return {
      figure: `${kilobytes.toFixed(1)} KB; ${megabytes} MB after 10, 50, 100 thousand`,
      met: kilobytes <= MOST_KILOBYTES && bytesLeft <= MOST_BYTES_LEFT,
    };
  },
};
