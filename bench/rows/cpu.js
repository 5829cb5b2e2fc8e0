// The server's CPU time for a card and for a tick, in units of nginx's for a fixed answer, and for a card of
// many invoices in units of one of a single invoice.
import { forEach, repeat } from '../load.js';
import { cpuSpent, median } from '../meters.js';
import { CARD } from '../shop.js';
import { COUNTDOWN_TICKS, Visitor } from '../visitor.js';

const PAYERS = 2000;
const ROUNDS = 5;
const MANY_INVOICES = 100;
const MOST_TIMES_ONE = 2;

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

async function korvelCard({ korvel, link }, card = CARD) {
  let visitors;
  const spent = await cpuSpent(korvel.pid, async () => {
    visitors = await repeat(PAYERS, () => Visitor.openCard(link, { card }));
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

export const open = againstNginx('Opening the card', 25, korvelCard);
export const tick = againstNginx('One countdown tick', 2.5, korvelTick);

// The customer's rows 2001 onwards, which the sample leaves free. The two cards take turns.
async function manyAgainstOne(shop) {
  const many = shop.addInvoices(2001, 2000 + MANY_INVOICES, 100_000);
  const cards = [
    { link: shop.linkTo(many), card: { ...CARD, amount: '10,000,000' } },
    { link: shop.linkTo('IIDPay=2001'), card: { ...CARD, amount: '100,000' } },
  ];
  const costs = cards.map(() => []);
  for (let round = 0; round < ROUNDS; round++) {
    for (const [index, { link, card }] of cards.entries()) {
      costs[index].push(await korvelCard({ korvel: shop.korvel, link }, card));
    }
  }
  const [manyCost, oneCost] = costs.map(median);
  const times = manyCost / oneCost;
  return {
    figure: `${times.toFixed(2)} times: ${manyCost.toFixed(0)} µs of CPU, one invoice ${oneCost.toFixed(0)} µs`,
    met: times <= MOST_TIMES_ONE,
  };
}

export const invoices = {
  title: `A card of ${MANY_INVOICES} invoices`,
  target: `at most ${MOST_TIMES_ONE} times one of a single invoice`,
  measure: manyAgainstOne,
};
