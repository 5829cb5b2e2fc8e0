// What the kernel says of a process, and the statistics over it.
import { readFileSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';

const MICROSECONDS_PER_CLOCK_TICK = 10_000;
const SETTLING_MS = 50;

// User and system time of all threads, those that have ended too.
function cpuMicroseconds(pid) {
  const [user, system] = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ').slice(11);
  return (Number(user) + Number(system)) * MICROSECONDS_PER_CLOCK_TICK;
}

// The microseconds of CPU that the process spends on `work`, with what it leaves for after its answers.
export async function cpuSpent(pid, work) {
  await sleep(SETTLING_MS);
  const before = cpuMicroseconds(pid);
  await work();
  await sleep(SETTLING_MS);
  return cpuMicroseconds(pid) - before;
}

export async function residentKilobytes(pid) {
  await sleep(SETTLING_MS);
  return Number(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').match(/^Rss:\s*(\d+)/m)[1]);
}

export const percentile = (values, percent) =>
  Float64Array.from(values).sort()[Math.ceil((values.length * percent) / 100) - 1];

export const median = (values) => percentile(values, 50);
