// What ./run starts: Korvel with a fresh sample database and the stand-in bank, until Ctrl-C.
import { createHash, randomBytes } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { startBank } from './bank/bank.js';
import { SAMPLES, createSampleDatabase } from './database.js';
import { freePort, installKorvel, newSecrets, startKorvel } from './korvel.js';
import { makeToken } from './token.js';

const ROOT = fileURLToPath(new URL('../.run', import.meta.url));
const USUAL_PORT = 8075;

// Kept from one start to the next, so that links stay good.
function loadSecrets() {
  const file = join(ROOT, 'secrets.json');
  if (!existsSync(file)) {
    const secrets = { ...newSecrets(), adminPassword: randomBytes(9).toString('base64url') };
    writeFileSync(file, JSON.stringify(secrets, null, 2), { mode: 0o600 });
  }
  return JSON.parse(readFileSync(file, 'utf8'));
}

mkdirSync(ROOT, { recursive: true });
const { adminPassword, ...secrets } = loadSecrets();
const port = await freePort(USUAL_PORT);
const url = `http://127.0.0.1:${port}/`;
installKorvel(ROOT, port);

const bank = await startBank();
const settings = {
  ...secrets,
  ...createSampleDatabase(join(ROOT, 'sample.db'), { callbackUrl: url }),
  gateway_url: bank.url,
  admin_user: 'admin',
  admin_password_md5: createHash('md5').update(adminPassword).digest('hex').toUpperCase(),
};
const korvel = await startKorvel({ root: ROOT, port, settings, stdio: ['ignore', 'ignore', 'inherit'] });
let stopping = false;
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.on(signal, () => {
    stopping = true;
    korvel.stop();
  });
}

const link = (text) => `${url}?Token=${makeToken(text, secrets)}`;
console.log(`
Korvel is running, with sample invoices and a stand-in bank. Open this link to pay two invoices:

  ${link(SAMPLES.twoInvoices)}

The bank takes each order once; start again for fresh invoices, or try these:

  One invoice:    ${link(SAMPLES.commaInName)}
  Ten invoices:   ${link(SAMPLES.tenInvoices)}
  Control panel:  ${url}server (user admin; the password is in .run/secrets.json)

The log is in .run/log/. Ctrl-C stops everything.`);

const [code, signal] = await korvel.exited;
await bank.stop();
if (!stopping && code !== 0) {
  console.error(`Korvel ended unexpectedly (${signal ?? `exit code ${code}`}).`);
  process.exitCode = 1;
}
