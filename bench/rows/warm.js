// What a payer who comes back fetches again: after a visit, a reload and a new visit to the same link.
import { PHONE, launchBrowser, untilComplete, watchFetches } from '../../sandbox/chromium.js';

// The page starts a session, and events are never cached.
const isFile = (address) => !['/', '/_event'].includes(new URL(address).pathname);

export const warm = {
  title: 'Files fetched again on a warm visit',
  target: 'none',
  async measure(shop) {
    const browser = await launchBrowser();
    shop.atStop(() => browser.close());
    const page = await (await browser.newContext(PHONE)).newPage();
    const fetched = await watchFetches(page);
    const filesOf = async (visit) => {
      await visit();
      await untilComplete(page);
      return fetched().filter(isFile);
    };
    const cold = await filesOf(() => page.goto(shop.link));
    const reload = await filesOf(() => page.reload());
    const again = await filesOf(() => page.goto(shop.link));
    const names = [...new Set([...reload, ...again])].map((address) => new URL(address).pathname);
    return {
      figure:
        `${reload.length} on a reload, ${again.length} on a new visit; ${cold.length} on the first` +
        (names.length ? ` (${names.slice(0, 3).join(', ')}${names.length > 3 ? ', …' : ''})` : ''),
      met: names.length === 0,
    };
  },
};
