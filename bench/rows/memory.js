// What an open card holds, and whether a closed one leaves anything behind.
import { forEach, repeat } from '../load.js';
import { residentKilobytes } from '../meters.js';
import { Visitor } from '../visitor.js';

const MOST_KILOBYTES = 48;
const HELD_OPEN = 5000;
// Each of the allocator's heaps grows to its own high-water mark first, a few megabytes in all.
const WARM_UP = 50_000;
const CARDS = 100_000;
// Half the heap's smallest block, so one block lost for each card cannot pass.
const MOST_BYTES_LEFT = 16;
// Resident memory also counts the pages that the allocator keeps free, and those creep by a few dozen bytes a card
// as threads move between its heaps. More than this points at a loss beside the heap: threads, mappings.
const MOST_RESIDENT_BYTES_LEFT = 64;

async function openAndClose(link, count) {
  await repeat(count, async () => {
    const visitor = await Visitor.openCard(link);
    await visitor.countDown();
    await visitor.leave();
  });
}

async function bytesLeftPerCard(shop) {
  const { korvel, link } = shop;
  const read = async () => ({
    resident: (await residentKilobytes(korvel.pid)) * 1024,
    inUse: await shop.heapBytesInUse(),
  });
  await openAndClose(link, WARM_UP);
  const before = await read();
  await openAndClose(link, CARDS);
  const after = await read();
  return {
    readings: [before.resident, after.resident],
    bytesLeft: (after.inUse - before.inUse) / CARDS,
    residentBytesLeft: (after.resident - before.resident) / CARDS,
  };
}

// A heap that gave back a little shows as 0, not as "-0".
const wholeBytes = (bytes) => Math.round(bytes) || 0;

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
    const { readings, bytesLeft, residentBytesLeft } = await bytesLeftPerCard(shop);
    const kilobytes = await kilobytesPerCard(shop);
    const megabytes = readings.map((reading) => (reading / 1024 / 1024).toFixed(1)).join(' to ');
    return {
      figure: `${kilobytes.toFixed(1)} KB; ${wholeBytes(bytesLeft)} bytes a card in use, ` +
        `${wholeBytes(residentBytesLeft)} resident (${megabytes} MB)`,
      met: kilobytes <= MOST_KILOBYTES && bytesLeft <= MOST_BYTES_LEFT && residentBytesLeft <= MOST_RESIDENT_BYTES_LEFT,
    };
  },
};
