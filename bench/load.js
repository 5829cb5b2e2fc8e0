// Two ways of loading a server: as fast as it answers, and by the clock.
import { setTimeout as sleep } from 'node:timers/promises';

const AT_ONCE = 32;

// Runs `action(index)` `count` times, and gives the results.
export async function repeat(count, action) {
  const results = new Array(count);
  let next = 0;
  const lane = async () => {
    for (let index; (index = next++) < count; ) results[index] = await action(index);
  };
  await Promise.all(Array.from({ length: AT_ONCE }, lane));
  return results;
}

export const forEach = (items, action) => repeat(items.length, (index) => action(items[index]));

// Starts `action(index)` at an even pace, whether or not earlier ones are done. A latency (in milliseconds)
// counts from when the action was due, so a stall on either side shows in all that it held up.
export async function paced({ count, perSecond }, action) {
  const latencies = [];
  const errors = [];
  const start = performance.now();
  let finish;
  const allDone = new Promise((resolve) => (finish = resolve));
  const note = (list, value) => {
    list.push(value);
    if (latencies.length + errors.length === count) finish();
  };
  for (let index = 0; index < count; index++) {
    const due = start + (index * 1000) / perSecond;
    while (performance.now() < due) await sleep(due - performance.now());
    action(index).then(() => note(latencies, performance.now() - due), (error) => note(errors, error));
  }
  await allDone;
  if (errors.length) throw new Error(`${errors.length} errors. ${errors[0].message}`, { cause: errors[0] });
  return latencies;
}
