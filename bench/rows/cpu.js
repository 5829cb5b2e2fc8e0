// The server's CPU time for a card and for a tick, in units of nginx's for a fixed answer.
import { forEach, repeat } from '../load.js';
import { cpuSpent, median } from '../meters.js';
import { COUNTDOWN_TICKS, Visitor } from '../visitor.js';

const PAYERS = 2000;
const ROUNDS = 5;

const leave = (visitors) => forEach(visitors, (visitor) => visitor.leave());

// In turns, so that a tick finds its session as cold in the processor's caches as it would in life.
async function cpuPerTick(pid, visitors, sendTick) {
  const spent = await cpuSpent(pid, async () => {
    for (let second = 0; second < COUNTDOWN_TICKS; second++) await forEach(visitors, sendTick);
  });
  await leave(visitors);
  return spent / (visitors.length * COUNTDOWN_TICKS);
}

async function nginxRequest({ pid, link }) {
  const visitors = await repeat(PAYERS, () => Visitor.arrive(link));
  return cpuPerTick(pid, visitors, (visitor) => visitor.page.tick());
}

async function korvelTick({ korvel, link }) {
  const visitors = await repeat(PAYERS, () => Visitor.openCard(link));
  return cpuPerTick(korvel.pid, visitors, (visitor) => visitor.countDown());
}

async function korvelCard({ korvel, link }) {
  let visitors;
  const spent = await cpuSpent(korvel.pid, async () => {
    visitors = await repeat(PAYERS, () => Visitor.openCard(link));
  });
  await leave(visitors);
  return spent / PAYERS;
}

// The two take turns, so that a change in the machine's speed meets both.
function againstNginx(title, mostTimes, korvelCost) {
  async function measure(shop) {
    const nginx = await shop.startBaseline();
    const theirs = [];
    const ours = [];
    for (let round = 0; round < ROUNDS; round++) {
      theirs.push(await nginxRequest(nginx));
      ours.push(await korvelCost(shop));
    }
    const [korvel, baseline] = [median(ours), median(theirs)];
    const times = korvel / baseline;
    return {
      figure: `${times.toFixed(1)} times: ${korvel.toFixed(0)} µs of CPU, nginx ${baseline.toFixed(1)} µs`,
      met: times <= mostTimes,
    };
  }
  return { title, target: `at most ${mostTimes} times nginx's request`, measure };
}

export const open = againstNginx('Opening the card', 50, korvelCard);
export const tick = againstNginx('One countdown tick', 4, korvelTick);
