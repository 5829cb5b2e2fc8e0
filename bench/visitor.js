// A payer who sends what Chromium on a phone sends, over a connection of their own, and checks the answers.
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';

import { PHONE } from '../sandbox/chromium.js';
import { Payer } from '../sandbox/payer.js';
import { Connection } from './connection.js';
import { CARD } from './shop.js';

// One more would take the payer to the bank.
export const COUNTDOWN_TICKS = 30;

const lines = (...texts) => texts.map((text) => `${text}\r\n`).join('');

const BROWSER_HEADERS = lines(
  'Connection: keep-alive',
  'sec-ch-ua: "Not_A Brand";v="8", "Chromium";v="120"',
  'sec-ch-ua-mobile: ?1',
  'sec-ch-ua-platform: "Android"',
  `User-Agent: ${PHONE.userAgent}`,
  'Accept-Encoding: gzip, deflate, br',
  'Accept-Language: fa-IR,fa;q=0.9,en-US;q=0.8,en;q=0.7',
);
const PAGE_HEADERS = BROWSER_HEADERS + lines(
  'Upgrade-Insecure-Requests: 1',
  'Accept: text/html,application/xhtml+xml,application/xml;q=0.9,image/avif,image/webp,*/*;q=0.8',
  'Sec-Fetch-Site: none',
  'Sec-Fetch-Mode: navigate',
  'Sec-Fetch-Dest: document',
);
const EVENT_HEADERS = BROWSER_HEADERS + lines(
  'Content-Type: application/json',
  'Accept: */*',
  'Sec-Fetch-Site: same-origin',
  'Sec-Fetch-Mode: cors',
  'Sec-Fetch-Dest: empty',
);

// Payers come from many addresses, as they do in life; the server bounds what each address may hold.
const ADDRESSES = 250;
let visitors = 0;
const nextAddress = () => `127.0.1.${1 + (visitors++ % ADDRESSES)}`;

export class Visitor extends Payer {
  #connection;
  #eventHead;
  #secondsLeft = COUNTDOWN_TICKS;

  constructor(link, from = nextAddress()) {
    super();
    const { host, origin, port } = new URL(link);
    this.#connection = new Connection(port, from);
    const start = lines('POST /_event HTTP/1.1', `Host: ${host}`, `Origin: ${origin}`, `Referer: ${link}`);
    this.#eventHead = start + EVENT_HEADERS;
  }

  // Loads the page and no more.
  static async arrive(link, from) {
    const visitor = new Visitor(link, from);
    visitor.page = await visitor.load(link);
    return visitor;
  }

  // `bootAfterMs` stands for a phone that takes its time over the page; `card` is what it must show.
  static async openCard(link, { from, bootAfterMs = 0, card = CARD } = {}) {
    const visitor = await Visitor.arrive(link, from);
    const { page } = visitor;
    if (bootAfterMs) await sleep(bootAfterMs);
    await page.boot(PHONE.viewport.width, PHONE.viewport.height);
    assert.ok(page.received.includes(card.customer), 'The card lacks the customer');
    assert.ok(page.received.includes(card.amount), 'The card lacks the amount');
    page.received = '';
    return visitor;
  }

  async countDown() {
    await this.page.tick();
    assert.ok(this.page.received.includes(`"${--this.#secondsLeft} ثانیه`), 'A tick did not count down');
    this.page.received = '';
  }

  async leave() {
    await this.page.close();
    this.hangUp();
  }

  hangUp() {
    this.#connection.close();
  }

  request(url, { body } = {}) {
    const head = body === undefined
      ? lines(`GET /${url.search} HTTP/1.1`, `Host: ${url.host}`) + PAGE_HEADERS
      : `${this.#eventHead}Content-Length: ${Buffer.byteLength(body)}\r\n`;
    return this.#connection.exchange(`${head}\r\n${body ?? ''}`);
  }
}
