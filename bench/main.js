// Measures the rows that are named, or all, and prints the table. Fails unless each meets its target.
import { availableParallelism, loadavg } from 'node:os';
import { setTimeout as sleep } from 'node:timers/promises';

import { invoices, open, tick } from './rows/cpu.js';
import { crowd } from './rows/crowd.js';
import { hang } from './rows/hang.js';
import { connections, flooded, slowReader } from './rows/limits.js';
import { memory } from './rows/memory.js';
import { paint } from './rows/paint.js';
import { warm } from './rows/warm.js';
import { Shop } from './shop.js';

// A row has a `title`, a `target` and `measure(shop)`, which gives {figure, met} or throws on a wrong answer,
// and may have `shop`, the options of its server.
const ROWS = { open, tick, invoices, memory, crowd, hang, paint, warm, connections, flood: flooded, slow: slowReader };
const LONGEST_ROW_S = 240;

const interrupted = new Promise((resolve) => {
  for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.on(signal, resolve);
});

// What is still under way in the row cannot be called back, so the program ends.
async function giveUp(shop, reason) {
  console.error(reason);
  await shop.stop();
  process.exit(1);
}

// Every row has a fresh server, so that it gives the same figure when it runs alone.
async function measure(row) {
  const shop = new Shop(row.shop);
  try {
    const outcome = await Promise.race([
      shop.start().then(() => row.measure(shop)),
      interrupted.then(() => 'Interrupted.'),
      sleep(LONGEST_ROW_S * 1000, `No result after ${LONGEST_ROW_S} s.`, { ref: false }),
    ]);
    return typeof outcome === 'string' ? await giveUp(shop, outcome) : outcome;
  } catch (error) {
    console.error(error);
    return { figure: `failed: ${error.message.split('\n')[0]}`, met: false };
  } finally {
    await shop.stop();
  }
}

function printTable([head, ...body]) {
  const widths = head.map((_, column) => Math.max(...[head, ...body].map((cells) => cells[column].length)));
  for (const cells of [head, widths.map((width) => '-'.repeat(width)), ...body]) {
    console.log(`| ${cells.map((cell, column) => cell.padEnd(widths[column])).join(' | ')} |`);
  }
}

const names = process.argv.length > 2 ? process.argv.slice(2) : Object.keys(ROWS);
if (!names.every((name) => Object.hasOwn(ROWS, name))) {
  console.error(`Usage: bench/run ${Object.keys(ROWS).map((name) => `[${name}]`).join(' ')}`);
  process.exit(2);
}

console.log(`${availableParallelism()} cores; load average ${loadavg()[0].toFixed(1)} at the start\n`);
const table = [['', 'Target', 'Measured', '']];
let allMet = true;
for (const row of names.map((name) => ROWS[name])) {
  console.error(`Measuring: ${row.title}`);
  const { figure, met } = await measure(row);
  table.push([row.title, row.target, figure, met ? 'met' : 'MISSED']);
  allMet &&= met;
}
printTable(table);
process.exit(allMet ? 0 : 1);
