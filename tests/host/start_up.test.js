// What the start-up tells the operator of mistyped settings, the database and the bank, read as a service
// manager's journal keeps it: the standard output and error streams in one.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { startBank } from '../../sandbox/bank/bank.js';
import { createSampleDatabase } from '../../sandbox/database.js';
import { BUILD, newSecrets } from '../../sandbox/korvel.js';

const KORVEL = join(BUILD, 'korvel');
// The last line of the start-up.
const GATEWAY_LINE = /^(The gateway (answers|cannot be used)|gateway_url is not set).*\n/m;

function makeRoot(t, config) {
  const root = mkdtempSync(join(tmpdir(), 'Korvel-Start-'));
  t.after(() => rmSync(root, { recursive: true, force: true }));
  mkdirSync(join(root, 'files'));
  writeFileSync(join(root, 'files/Korvel_cfg.ini'), config);
  return root;
}

const section = (name, settings) => [`[${name}]`, ...Object.entries(settings).map((entry) => entry.join('='))];

// The journal's lines from the start until the gateway's, and the exit code after SIGTERM.
async function journal(root, env) {
  const child = spawn('sh', ['-c', 'exec "$0" --root "$1" 2>&1', KORVEL, root], { env });
  let lines = '';
  child.stdout.on('data', (data) => (lines += data));
  const exited = once(child, 'exit');
  const deadline = Date.now() + 20_000;
  while (!GATEWAY_LINE.test(lines) && child.exitCode === null && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  child.kill('SIGTERM');
  const [code] = await exited;
  return { lines, code };
}

// A server that answers every request with a page that is no service description.
async function startImpostor(t) {
  const server = createServer((_, response) => response.end('<html>Welcome</html>'));
  await once(server.listen(0, '127.0.0.1'), 'listening');
  t.after(() => server.close());
  return `http://127.0.0.1:${server.address().port}`;
}

test('names every mistyped setting, the database and the gateway with their sources, and still serves', async (t) => {
  const folder = makeRoot(t, '');
  const bank = await startBank();
  t.after(() => bank.stop());
  const database = createSampleDatabase(join(folder, 'shop.db'), { callbackUrl: 'https://shop.example/' });
  const empty = join(folder, 'empty.db');
  writeFileSync(empty, '');
  const impostor = await startImpostor(t);
  const closed = 'http://127.0.0.1:9';
  const good = { ...newSecrets(), ...database, gateway_url: bank.url };
  const file = String.raw`section \[Deployment\] of \S+Korvel_cfg\.ini`;

  const cases = [
    {
      settings: good, env: {},
      says: [
        /^The database answers, with its four tables: db_driver=SQLite3 in section \[Deployment\] of \S+, db_name=\S+shop\.db in /m,
        /^The gateway answers with its service description: gateway_url=http:\/\/localhost:\d+ in section \[Deployment\]/m,
      ],
    },
    {
      settings: { ...good, gatway_url: closed }, env: {},
      says: [
        new RegExp(`^gatway_url in ${file} is no setting, and nothing reads it: the closest is gateway_url\\.$`, 'm'),
      ],
    },
    {
      settings: good, app: 'language=xx_YY', env: {},
      says: [
        /^language=xx_YY in section \[App\] of \S+ cannot work: it is none of the languages .*en_US.* The browser's language decides\.$/m,
      ],
    },
    {
      settings: { ...good, app_port: 8076 }, env: {},
      says: [
        new RegExp(`^app_port in ${file} is not read there, but from section \\[App\\]\\.$`, 'm'),
      ],
    },
    {
      settings: good, env: { KORVEL_COOKIE_SECRT: 'x', KORVEL_APP_PORT: '8076' },
      says: [
        /^KORVEL_COOKIE_SECRT in the environment is no setting, and nothing reads it: the closest is KORVEL_COOKIE_SECRET\.$/m,
        /^KORVEL_APP_PORT in the environment is no setting: app_port is read from section \[App\] of \S+Korvel_cfg\.ini alone\.$/m,
      ],
    },
    {
      settings: { ...good, db_name: '' }, env: { KORVEL_DB_DRIVER: 'SQLite', KORVEL_DB_NAME: database.db_name },
      says: [
        /^db_driver=SQLite in the environment variable KORVEL_DB_DRIVER cannot work: it is SQLite's driver for files of its version 2, .* SQLite3\./m,
      ],
      never: /db_server.*missing/,
    },
    {
      settings: good, env: { KORVEL_DB_DRIVER: 'NoSuchDriver', KORVEL_DB_SERVER: 'sql.example' },
      says: [
        /^db_driver=NoSuchDriver in the environment variable KORVEL_DB_DRIVER cannot work: it is no ODBC driver of this machine, whose drivers are .*SQLite3/m,
        /^The database cannot be used: .*NoSuchDriver.* With db_driver=NoSuchDriver in the environment variable KORVEL_DB_DRIVER, db_server=sql\.example in the environment variable KORVEL_DB_SERVER, db_name=\S+shop\.db in section/m,
      ],
    },
    {
      settings: good, env: { KORVEL_DB_NAME: '/nonexistent/x.db' },
      says: [
        /^The database cannot be used: .*connect failed\. With db_driver=SQLite3 in section \[Deployment\] of \S+, db_name=\/nonexistent\/x\.db in the environment variable KORVEL_DB_NAME\. /m,
      ],
    },
    {
      settings: { ...good, db_name: empty }, env: {},
      says: [
        /^The database cannot be used: .*no such table.* With db_driver=SQLite3 /m,
      ],
    },
    {
      settings: good, env: { KORVEL_GATEWAY_URL: closed },
      says: [
        /^The gateway cannot be used: Cannot read the service description: .* With gateway_url=http:\/\/127\.0\.0\.1:9 in the environment variable KORVEL_GATEWAY_URL\. Payments fail/m,
      ],
    },
    {
      settings: { ...good, gateway_url: impostor }, env: {},
      says: [
        /^The gateway cannot be used: .*service description.* With gateway_url=http:\/\/127\.0\.0\.1:\d+ in section \[Deployment\]/m,
      ],
    },
    {
      // Nothing is asked of the bank's own gateway by a server that was not pointed at it.
      settings: { ...good, gateway_url: '' }, env: {},
      says: [/^gateway_url is not set, so payments go to the bank's own gateway, https:\/\/bpm\.shaparak\.ir; /m],
    },
    {
      settings: { gateway_url: bank.url, db_server: 'sql.example' }, env: {},
      says: [
        /^Required settings are missing from section \[Deployment\] of \S+ and from their variables: cookie_secret \(KORVEL_COOKIE_SECRET\), token_seed \(KORVEL_TOKEN_SEED\), /m,
      ],
    },
    {
      settings: { ...good, db_driver: '', db_name: '' }, env: {},
      says: [
        /^No database is configured: the setting db_server \(KORVEL_DB_SERVER\), or db_connection \(KORVEL_DB_CONNECTION\), is missing$/m,
      ],
    },
  ];
  for (const { settings, app = '', env, says, never } of cases) {
    const config = ['[App]', 'app_port=0', app, ...section('Deployment', settings)].join('\n');
    const { lines, code } = await journal(makeRoot(t, config), env);
    for (const line of says) assert.match(lines, line);
    assert.match(lines, /^Listening on http:\/\/127\.0\.0\.1:\d+\/$/m);
    if (never) assert.doesNotMatch(lines, never);
    assert.doesNotMatch(lines, new RegExp(good.cookie_secret));
    assert.equal(code, 0);
  }
});
