// A whole deployment on the loopback: the nginx example before two instances, a database and the bank.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startBank } from '../../sandbox/bank/bank.js';
import { sampleSql } from '../../sandbox/database.js';
import { freePort, installKorvel, newSecrets, readLog, startKorvel } from '../../sandbox/korvel.js';
import { startNginx } from '../../sandbox/nginx.js';
import { Payer } from '../../sandbox/payer.js';
import { makeToken } from '../../sandbox/token.js';

const FIRST_INVOICE = 5000;
const INVOICE_COUNT = 1000;
// Two of them make more than 32 bits hold.
export const INVOICE_AMOUNT = 1_500_000_001;

function invoicesSql() {
  const unpaid = ["'0'", 'NULL'];
  const row = (_, i) => `(${FIRST_INVOICE + i}, ${1 + (i % 3)}, ${INVOICE_AMOUNT}, ${unpaid[i % 2]})`;
  const rows = Array.from({ length: INVOICE_COUNT }, row);
  return `INSERT INTO PaymentResult (IIDPay, ICustID, NPayment, BPayed) VALUES ${rows.join(',')};`;
}

function startProxy(folder, port, instances) {
  execFileSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes',
    '-subj', '/CN=shop', '-addext', 'subjectAltName=IP:127.0.0.1',
    '-keyout', 'key.pem', '-out', 'fullchain.pem'], { cwd: folder, stdio: 'pipe' });
  const example = readFileSync(new URL('../../deploy/nginx.conf', import.meta.url), 'utf8')
    .replace('listen 443 ', `listen 127.0.0.1:${port} `)
    .replace(':8075 ', `:${instances[0].port} `)
    .replace(':8076 ', `:${instances[1].port} `)
    .replaceAll('/etc/ssl/shop.example', folder);
  return startNginx(folder, port, example);
}

export class Shop {
  #folder = mkdtempSync(join(tmpdir(), 'korvel-faults-'));
  #secrets = newSecrets();
  #nextInvoice = FIRST_INVOICE;
  #instances = [];
  #nginx;
  #stopped = false;

  async start(startDatabase) {
    this.bank = await startBank();
    const port = await freePort();
    this.url = `https://127.0.0.1:${port}/pay/`;
    this.database = await startDatabase(this.#folder, sampleSql({ callbackUrl: this.url }) + invoicesSql());
    for (const name of ['a', 'b']) {
      const instance = { root: join(this.#folder, name), port: await freePort() };
      installKorvel(instance.root, instance.port);
      this.#instances.push(instance);
    }
    await this.revive();
    this.#nginx = await startProxy(this.#folder, port, this.#instances);
  }

  async stop() {
    this.#stopped = true;
    await Promise.all([this.kill(), this.#nginx?.stop(), this.database?.stop(), this.bank?.stop()]);
    rmSync(this.#folder, { recursive: true, force: true });
  }

  // Both, since only nginx knows which of them serves a payer.
  async kill() {
    await Promise.all(this.#instances.map((instance) => instance.server?.stop('SIGKILL')));
  }

  async revive() {
    const gateway = { gateway_url: this.bank.url, gateway_timeout_ms: 1500 };
    const settings = { ...this.#secrets, ...this.database.settings, ...gateway };
    await Promise.all(this.#instances.map(async (instance) => {
      instance.server = await startKorvel({ root: instance.root, port: instance.port, settings });
    }));
    // A failed test may get here after the suite has ended, and its servers would keep the run from ending.
    if (this.#stopped) await this.kill();
  }

  // One text for each instance.
  logs() {
    return this.#instances.map(({ root }) => readLog(root));
  }

  // A new payer with a link to two invoices of their own, or to those given, at an address of their own as
  // the proxy sees it.
  newOrder(rows = [this.#nextInvoice++, this.#nextInvoice++]) {
    return {
      id: String(rows[0]),
      rows,
      link: `${this.url}?Token=${makeToken(`IIDPay=${rows.join(',')}`, this.#secrets)}`,
      payer: this.newClient(`127.0.1.${1 + (Math.floor(rows[0] / 2) % 250)}`),
    };
  }

  // A client that trusts the test certificate, from an address of the loopback.
  newClient(localAddress) {
    return new Payer({ ca: readFileSync(join(this.#folder, 'fullchain.pem')), localAddress });
  }
}
