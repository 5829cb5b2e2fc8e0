// What a row measures: Korvel with the sample database and the stand-in bank, on the loopback.
import { createHash, randomBytes } from 'node:crypto';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startBank } from '../sandbox/bank/bank.js';
import { SAMPLES, createSampleDatabase, sqlite } from '../sandbox/database.js';
import { freePort, installKorvel, newSecrets, startKorvel } from '../sandbox/korvel.js';
import { startNginx } from '../sandbox/nginx.js';
import { makeToken } from '../sandbox/token.js';

// The card that the payers open, and what the database has for it.
export const CARD = { order: SAMPLES.twoInvoices, customer: 'سارا احمدی', amount: '15,900,000' };

export class Shop {
  #folder = mkdtempSync(join(tmpdir(), 'korvel-bench-'));
  #secrets = newSecrets();
  #database;
  #administrator = { user: 'bench', password: randomBytes(16).toString('hex') };
  #stops = [];
  #descriptors;

  // `descriptors` bounds the server's table of open files.
  constructor({ descriptors } = {}) {
    this.#descriptors = descriptors;
  }

  async start() {
    this.bank = await startBank();
    this.atStop(() => this.bank.stop());
    const port = await freePort();
    this.url = `http://127.0.0.1:${port}/`;
    this.link = this.linkTo(CARD.order);
    installKorvel(this.#folder, port);
    this.#database = join(this.#folder, 'sample.db');
    const database = createSampleDatabase(this.#database, { callbackUrl: this.url });
    const { user, password } = this.#administrator;
    const administrator = { admin_user: user, admin_password_md5: createHash('md5').update(password).digest('hex') };
    const settings = { ...this.#secrets, ...database, ...administrator, gateway_url: this.bank.url };
    this.korvel = await startKorvel({ root: this.#folder, port, settings, descriptors: this.#descriptors });
    this.atStop(() => this.korvel.stop('SIGKILL'));
  }

  // Into the served folder.
  writeFile(path, content) {
    writeFileSync(join(this.#folder, 'files', path), content);
  }

  // Invoices `first` to `last` of the card's customer, `rials` each, and what a token says for them.
  addInvoices(first, last, rials) {
    sqlite(this.#database, `WITH RECURSIVE n(id) AS (SELECT ${first} UNION ALL SELECT id + 1 FROM n WHERE id < ${last})
      INSERT INTO PaymentResult (IIDPay, ICustID, NPayment, BPayed, ASystems)
      SELECT id, 1, ${rials}, '0', 'پشتیبانی' FROM n;`);
    return `IIDPay=${Array.from({ length: last - first + 1 }, (_, i) => first + i).join(',')}`;
  }

  // As the control panel shows it after a login.
  async heapBytesInUse() {
    const response = await fetch(new URL('server', this.url), {
      method: 'POST',
      headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
      body: new URLSearchParams(this.#administrator),
    });
    const page = await response.text();
    if (!response.ok) throw new Error(`The control panel answered ${response.status}`);
    return Number(page.match(/<span id="heap">(\d+)<\/span>/)[1]);
  }

  linkTo(order) {
    return `${this.url}?Token=${makeToken(order, this.#secrets)}`;
  }

  // The least that a server can do for a payer: a page that names a session, and one answer to every event.
  async startBaseline() {
    const port = await freePort();
    const nginx = await startNginx(this.#folder, port, `server {
      listen 127.0.0.1:${port};
      location = / { return 200 '<meta name="korvel-session" content="${'0'.repeat(32)}">'; }
      location = /_event { default_type application/json; return 200 '{"changes":[]}'; }
    }`);
    this.atStop(() => nginx.stop('SIGKILL'));
    return { pid: nginx.pid, link: `http://127.0.0.1:${port}/${new URL(this.link).search}` };
  }

  atStop(action) {
    this.#stops.push(action);
  }

  async stop() {
    for (const action of this.#stops.splice(0).reverse()) await action();
    rmSync(this.#folder, { recursive: true, force: true });
  }
}
