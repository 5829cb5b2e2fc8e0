// A payer without a browser: speaks the event protocol and keeps cookies. For tests and benchmarks.
import http from 'node:http';
import https from 'node:https';
import { text } from 'node:stream/consumers';

// An answer that is no success.
export class StatusError extends Error {
  constructor(status, url) {
    super(`Status ${status} from ${url}`);
    this.status = status;
  }
}

// One tab, and its session on the server.
class Page {
  // The text of every reply so far.
  received = '';
  #seq = 0;

  constructor(payer, url, session) {
    Object.assign(this, { payer, url, session });
  }

  // Gives the reply as an object.
  async send(target, event, params = {}) {
    const body = JSON.stringify({ session: this.session, seq: ++this.#seq, target, event, params });
    const headers = { 'Content-Type': 'application/json' };
    const answer = await this.payer.request(new URL('_event', this.url), { body, headers });
    this.received += answer;
    const reply = answer ? JSON.parse(answer) : {};
    return reply.commands?.some(([name]) => name === 'continue') ? this.send('', 'continue') : reply;
  }

  boot(width = 1366, height = 768) {
    return this.send('', 'boot', { width, height });
  }

  tick() {
    return this.send('MainForm.UniTimer1', 'timer');
  }

  clickPay() {
    return this.send('MainForm.UniButton3', 'click');
  }

  close() {
    return this.send('', 'close');
  }
}

export class Payer {
  // The merchant's cookies, by name.
  cookies = new Map();
  #options;

  // `options` go to every request: an `agent`, or the `ca` of a test certificate.
  constructor(options = {}) {
    this.#options = options;
  }

  // Loads a page and boots it.
  async open(url, request) {
    const page = await this.load(url, request);
    await page.boot();
    return page;
  }

  async load(url, request) {
    const html = await this.request(new URL(url), request);
    return new Page(this, url, html.match(/<meta name="korvel-session" content="([^"]+)"/)[1]);
  }

  // Chooses 'pay' or 'cancel' at the stand-in bank. Gives the arguments for `open` that lead back from it.
  async visitBank(bankUrl, page, choice = 'pay') {
    const [RefId] = page.received.match(/\b[0-9A-F]{16}\b/g).slice(-1);
    const post = (path, fields) => this.request(new URL(path, bankUrl), crossSitePost(fields, page.url));
    await post('/pgwchannel/startpay.mellat', { RefId });
    const html = await post('/pgwchannel/decide', { RefId, choice });
    const fields = [...html.matchAll(/name="(\w+)" value="(\w*)"/g)].map((match) => match.slice(1));
    return [html.match(/action="([^"]+)"/)[1], crossSitePost(fields, bankUrl)];
  }

  // A GET, or a POST when there is a body. Gives the answer's text.
  async request(url, { body, headers = {}, withCookies = true } = {}) {
    const Cookie = [...this.cookies].map((pair) => pair.join('=')).join('; ');
    const options = {
      ...this.#options,
      method: body === undefined ? 'GET' : 'POST',
      headers: withCookies && Cookie ? { ...headers, Cookie } : headers,
    };
    const response = await new Promise((resolve, reject) => {
      (url.protocol === 'https:' ? https : http).request(url, options, resolve).on('error', reject).end(body);
    });
    for (const line of response.headers['set-cookie'] ?? []) {
      const [, name, value] = line.match(/^([^=]+)=([^;]*)/);
      if (value) this.cookies.set(name, value);
      else this.cookies.delete(name);
    }
    const answer = await text(response);
    if (response.statusCode >= 300) throw new StatusError(response.statusCode, url);
    return answer;
  }
}

// Browsers withhold cookies from a form that another site posts.
function crossSitePost(fields, from) {
  return {
    body: new URLSearchParams(fields).toString(),
    headers: { 'Content-Type': 'application/x-www-form-urlencoded', Referer: new URL('/', from).href },
    withCookies: false,
  };
}
