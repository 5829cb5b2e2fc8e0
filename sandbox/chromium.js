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
