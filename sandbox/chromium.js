// Chromium (on PATH, or named by CHROMIUM), kept to the loopback, and the devices that it plays.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { delimiter, join } from 'node:path';

import { chromium } from 'playwright-core';

export const DESKTOP = { viewport: { width: 1280, height: 800 } };
export const PHONE = {
  viewport: { width: 390, height: 780 },
  isMobile: true,
  hasTouch: true,
  userAgent:
    'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/120.0.0.0 Mobile Safari/537.36',
};

export function launchBrowser() {
  const onPath = process.env.PATH.split(delimiter)
    .map((folder) => join(folder, 'chromium'))
    .find(existsSync);
  const executablePath = process.env.CHROMIUM ?? onPath;
  assert.ok(executablePath, 'chromium is not on PATH, and CHROMIUM is not set');
  const loopbackOnly = '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1, EXCLUDE localhost';
  const args = ['--disable-gpu', '--no-proxy-server', '--use-fake-device-for-media-stream', loopbackOnly];
  // A cross-site POST then carries no cookies, as it does for a payer who takes over two minutes at the bank.
  const strictCookies = '--enable-features=SameSiteDefaultChecksMethodRigorously';
  return chromium.launch({ executablePath, args: [...args, strictCookies] });
}

// Starts to note the requests of the page that its server answered, with a file or a 304, rather than the
// browser's cache. Gives a function that returns the addresses noted since its last call.
export async function watchFetches(page) {
  const tools = await page.context().newCDPSession(page);
  await tools.send('Network.enable');
  const fromCache = new Set();
  let fetched = [];
  tools.on('Network.requestServedFromCache', ({ requestId }) => fromCache.add(requestId));
  tools.on('Network.responseReceived', ({ requestId, response }) => {
    const cached = fromCache.has(requestId) || response.fromDiskCache || response.fromPrefetchCache;
    if (!cached && response.url.startsWith('http')) fetched.push(response.url);
  });
  return () => fetched.splice(0);
}

// Until the page's libraries, pictures and fonts are all there.
export async function untilComplete(page) {
  await page.waitForSelector('html[data-libraries]', { state: 'attached' });
  await page.waitForFunction(() => [...document.images].every((image) => image.complete));
  await page.evaluate(() => document.fonts.ready.then(() => {}));
}
