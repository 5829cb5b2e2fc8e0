// What one address can take of the server, and what is left for a payer at another.
import assert from 'node:assert/strict';
import { once } from 'node:events';
import { readdirSync } from 'node:fs';
import { connect } from 'node:net';
import { setTimeout as sleep } from 'node:timers/promises';

import { StatusError } from '../../sandbox/payer.js';
import { paced, repeat } from '../load.js';
import { median, percentile } from '../meters.js';
import { Visitor } from '../visitor.js';

// The bounds of an installed server.
const CONNECTIONS_PER_ADDRESS = 1000;
const RESPONSE_S = 120;

const ONE = '127.0.0.3';
const ANOTHER = '127.0.0.2';
const portOf = ({ url }) => Number(new URL(url).port);

// Gives what is still open once the server has had a moment to close those beyond the bound.
async function idleConnections(port, from, count) {
  const sockets = await repeat(count, async () => {
    const socket = connect({ host: '127.0.0.1', port, localAddress: from }).on('error', () => {});
    await once(socket, 'connect').catch(() => {});
    return socket;
  });
  await sleep(1000);
  return sockets.filter((socket) => !socket.destroyed);
}

const TRIED_FROM_ONE = 1500;
const OTHER_ADDRESSES = 9;
// The server keeps room for 2,304 other files beside its connections.
const DESCRIPTORS = 8000;
const CONNECTIONS_IN_ALL = DESCRIPTORS - 2304;
// A new address is served at once.
const CARD_MS = 500;

export const connections = {
  title: 'Idle connections held',
  target: `${CONNECTIONS_PER_ADDRESS} from one address; all the server holds, and then a card for another at once`,
  shop: { descriptors: DESCRIPTORS },
  async measure(shop) {
    const port = portOf(shop);
    const fromOne = await idleConnections(port, ONE, TRIED_FROM_ONE);
    const heldFromOne = fromOne.length;
    const fromOthers = [];
    for (let index = 1; index <= OTHER_ADDRESSES; index++) {
      fromOthers.push(...(await idleConnections(port, `127.0.2.${index}`, CONNECTIONS_PER_ADDRESS)));
    }
    await sleep(1000);
    const held = [...fromOne, ...fromOthers].filter((socket) => !socket.destroyed).length;
    const start = performance.now();
    (await Visitor.openCard(shop.link, { from: ANOTHER })).hangUp();
    const cardMs = performance.now() - start;
    for (const socket of [...fromOne, ...fromOthers]) socket.destroy();
    return {
      figure: `${heldFromOne} of ${TRIED_FROM_ONE} from one address; with ${OTHER_ADDRESSES} others, ` +
        `${held} of ${CONNECTIONS_IN_ALL} in all; then a card in ${cardMs.toFixed(0)} ms`,
      met: heldFromOne === CONNECTIONS_PER_ADDRESS && held === CONNECTIONS_IN_ALL && cardMs < CARD_MS,
    };
  },
};

const FLOOD_LANES = 64;
const PAYERS = { count: 50, perSecond: 5 };
// A phone on a slow line boots its page a while after it asked for it.
const BOOT_AFTER_MS = 1000;

// Pages without a boot, as fast as the server gives them, until `flooding()` turns false.
async function flood(link, flooding) {
  let pages = 0;
  let refused = 0;
  const start = performance.now();
  await Promise.all(Array.from({ length: FLOOD_LANES }, async () => {
    const visitor = new Visitor(link, ONE);
    while (flooding()) {
      await visitor.load(link).then(() => pages++, (error) => {
        if (!(error instanceof StatusError)) throw error;
        refused++;
      });
    }
    visitor.hangUp();
  }));
  return { perSecond: (pages * 1000) / (performance.now() - start), refused };
}

export const flooded = {
  title: 'A flood of pages from one address',
  target: 'every payer at another gets the card',
  async measure({ link }) {
    let flooding = true;
    const flow = flood(link, () => flooding);
    const latencies = await paced(PAYERS, async () => {
      (await Visitor.openCard(link, { from: ANOTHER, bootAfterMs: BOOT_AFTER_MS })).hangUp();
    }).finally(() => (flooding = false));
    const { perSecond, refused } = await flow;
    const [usual, slow] = [median(latencies), percentile(latencies, 99)].map((ms) => (ms - BOOT_AFTER_MS).toFixed(0));
    return {
      figure: `${perSecond.toFixed(0)} sessions a second (${refused} refused); ${PAYERS.count} of ` +
        `${PAYERS.count} cards, median ${usual} ms, 99th percentile ${slow} ms besides the phone's second`,
      met: true,
    };
  },
};

const FILE = { name: 'bench-slow.mp4', megabytes: 64 };
// About 160 KB a second: each piece leaves in good time, the whole would take 400 seconds.
const READ_EVERY_MS = 400;

const descriptors = (pid) => readdirSync(`/proc/${pid}/fd`).length;

export const slowReader = {
  title: 'A client that reads a large file slowly',
  target: `let go after at most ${RESPONSE_S + 2} s`,
  async measure(shop) {
    shop.writeFile(FILE.name, Buffer.alloc(FILE.megabytes << 20, 'v'));
    const before = descriptors(shop.korvel.pid);
    const socket = connect({ host: '127.0.0.1', port: portOf(shop), localAddress: ANOTHER });
    socket.write(`GET /files/${FILE.name} HTTP/1.1\r\nHost: bench\r\n\r\n`);
    let received = 0;
    socket.on('data', (bytes) => ((received += bytes.length), socket.pause()));
    const reading = setInterval(() => socket.resume(), READ_EVERY_MS);
    const start = performance.now();
    await sleep(1000);
    assert.ok(descriptors(shop.korvel.pid) > before, 'The server holds no connection');
    while (descriptors(shop.korvel.pid) > before) await sleep(100);
    const seconds = (performance.now() - start) / 1000;
    clearInterval(reading);
    socket.destroy();
    return {
      figure: `let go after ${seconds.toFixed(1)} s, when ${(received / 2 ** 20).toFixed(0)} of ` +
        `${FILE.megabytes} MB had been read`,
      met: seconds <= RESPONSE_S + 2,
    };
  },
};
