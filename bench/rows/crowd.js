// A crowd of payers, each with a connection of their own and a tick every second, through a whole countdown.
import { paced, repeat } from '../load.js';
import { median, percentile } from '../meters.js';
import { COUNTDOWN_TICKS, Visitor } from '../visitor.js';

const PAYERS = 10_000;

export const crowd = {
  title: '10,000 payers counting down',
  target: 'no error',
  async measure({ link }) {
    const visitors = await repeat(PAYERS, () => Visitor.openCard(link));
    // As in the browser, a tick waits for the answer to the one before.
    const lastTicks = visitors.map(() => Promise.resolve());
    const latencies = await paced({ count: PAYERS * COUNTDOWN_TICKS, perSecond: PAYERS }, (index) => {
      const payer = index % PAYERS;
      return (lastTicks[payer] = lastTicks[payer].then(() => visitors[payer].countDown()));
    });
    const [usual, slow] = [median(latencies), percentile(latencies, 99)].map((ms) => ms.toFixed(1));
    return { figure: `no error; median ${usual} ms, 99th percentile ${slow} ms`, met: true };
  },
};
