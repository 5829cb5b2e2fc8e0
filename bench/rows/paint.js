// How long a payer on a slow line, who has never been here, waits until the card can be read.
import { PHONE, launchBrowser } from '../../sandbox/chromium.js';
import { median } from '../meters.js';
import { CARD } from '../shop.js';

const LINE = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const MOST_MS = 1500;
const VISITS = 5;

// Runs in the page. `texts` are by the name of their control.
function watchCard(texts) {
  const isReadable = ([name, text]) => {
    const label = document.querySelector(`[data-name="${name}"]`);
    if (!label?.textContent.includes(text)) return false;
    const { x, y, width, height } = label.getBoundingClientRect();
    if (!label.contains(document.elementFromPoint(x + width / 2, y + height / 2))) return false;
    for (let element = label; element; element = element.parentElement) {
      if (getComputedStyle(element).opacity < 1) return false;
    }
    const { fontWeight, fontSize, fontFamily } = getComputedStyle(label);
    return document.fonts.check(`${fontWeight} ${fontSize} ${fontFamily}`, text);
  };
  // A frame's callback runs before it is painted, so the time is that of the next one.
  const look = () => requestAnimationFrame(Object.entries(texts).every(isReadable) ? note : look);
  const note = () => (window.readableAt = performance.now());
  requestAnimationFrame(look);
}

async function timeFirstVisit(browser, link) {
  // A new context has an empty cache and no connection.
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const tools = await context.newCDPSession(page);
  await tools.send('Network.enable');
  await tools.send('Network.emulateNetworkConditions', LINE);
  await page.addInitScript(watchCard, { UniLabel3: CARD.customer, UniLabel7: CARD.amount });
  await page.goto(link, { waitUntil: 'commit' });
  const readableAt = await (await page.waitForFunction(() => window.readableAt)).jsonValue();
  await context.close();
  return readableAt;
}

export const paint = {
  title: 'The card readable: cold, 1.6 Mbit/s, 150 ms',
  target: `within ${MOST_MS / 1000} s`,
  async measure(shop) {
    const browser = await launchBrowser();
    shop.atStop(() => browser.close());
    const times = [];
    for (let visit = 0; visit < VISITS; visit++) times.push(await timeFirstVisit(browser, shop.link));
    const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;
    return {
      figure: `${seconds(median(times))}; the slowest of ${VISITS} visits ${seconds(Math.max(...times))}`,
      met: median(times) <= MOST_MS,
    };
  },
};
