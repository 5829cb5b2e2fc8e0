// Databases that can be taken away, locked and changed. Each starts in `folder`, filled by `sql`.
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { chmodSync, chownSync, existsSync, mkdirSync, readdirSync, renameSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { sqlite } from '../../sandbox/database.js';
import { freePort, startServer } from '../../sandbox/korvel.js';

const INVOICES = `SELECT IIDPay AS id, CASE WHEN BPayed THEN 1 ELSE 0 END AS paid, ARefrence AS reference,
  APayDate AS date FROM PaymentResult ORDER BY IIDPay`;

// Keeps a command-line client inside a transaction. Gives the function that ends it.
async function hold(program, args, sql) {
  const client = spawn(program, args, { stdio: ['pipe', 'pipe', 'inherit'] });
  client.stdin.write(`${sql}; SELECT 1;\n`);
  await once(client.stdout, 'data');
  return () => (client.stdin.end(), once(client, 'exit'));
}

export async function startSqlite(folder, sql) {
  const file = join(folder, 'shop.db');
  sqlite(file, `BEGIN; ${sql} COMMIT;`);
  return {
    settings: { db_driver: 'SQLite3', db_name: file },
    invoices: () => sqlite(file, INVOICES),
    sql: (statement) => sqlite(file, statement),
    // A FLOAT column keeps as text what it cannot read as a number.
    withTextAmounts: async (action) => action(["'0x1B58'", "'7,000'"]),
    // Connections that are open can then still read, but not write.
    drop: async () => renameSync(file, `${file}.away`),
    restore: async () => renameSync(`${file}.away`, file),
    cutConnections: () => {},
    // SQLite changes no column's type, but a new column changes the table all the same.
    changeTables: () => sqlite(file, 'ALTER TABLE PaymentResult ADD COLUMN ANote VARCHAR(20)'),
    blockWrites: () => hold('sqlite3', ['-cmd', '.timeout 5000', file], 'BEGIN IMMEDIATE'),
    stop: async () => {},
  };
}

// Debian keeps the server's programs off the PATH.
function postgresProgram(name) {
  const home = '/usr/lib/postgresql';
  if (!existsSync(home)) return name;
  return join(home, String(Math.max(...readdirSync(home).map(Number))), 'bin', name);
}

// PostgreSQL refuses to run as root.
function postgresOwner(folder, data) {
  if (process.getuid() !== 0) return {};
  const [uid, gid] = ['-u', '-g'].map((flag) => Number(execFileSync('id', [flag, 'nobody'])));
  chmodSync(folder, 0o711);
  chownSync(data, uid, gid);
  return { uid, gid };
}

export async function startPostgres(folder, sql) {
  const data = join(folder, 'postgres');
  mkdirSync(data);
  const owner = { cwd: data, ...postgresOwner(folder, data) };
  const setup = ['-D', data, '-U', 'shop', '-A', 'trust', '-E', 'UTF8', '--no-locale', '--no-sync'];
  execFileSync(postgresProgram('initdb'), setup, owner);

  const port = await freePort();
  const address = ['-h', '127.0.0.1', '-p', String(port)];
  const client = [...address, '-U', 'shop', '-d', 'postgres', '-XqAt', '-v', 'ON_ERROR_STOP=1'];
  const psql = (input) => execFileSync('psql', client, { input, encoding: 'utf8', stdio: 'pipe' });
  let server;
  const restore = async () => {
    const options = ['-D', data, ...address, '-k', '', '-F'];
    server = await startServer(postgresProgram('postgres'), options, { port, ...owner });
    // It listens before it has recovered.
    const answers = () => once(spawn('psql', [...client, '-c', ''], { stdio: 'ignore' }), 'exit');
    for (const deadline = Date.now() + 30_000; (await answers())[0] !== 0; await sleep(20)) {
      if (Date.now() > deadline) throw new Error('PostgreSQL did not recover');
    }
  };
  // The "immediate" shutdown, which is as good as a crash.
  const drop = () => server.stop('SIGQUIT');

  await restore();
  psql(`SET client_encoding = 'UTF8'; ${sql}`);
  const db_connection =
    `Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=${port};Database=postgres;UID=shop;CommLog=0`;
  return {
    settings: { db_connection },
    invoices: () => JSON.parse(psql(`SELECT json_agg(invoice) FROM (${INVOICES}) invoice`)),
    sql: (statement) => psql(statement),
    withTextAmounts: async (action) => {
      psql('ALTER TABLE PaymentResult ALTER COLUMN NPayment TYPE VARCHAR(30) USING NPayment::text');
      try {
        await action(["'7000.0'", "' 7000 '", "'1e3'", "'+7000'", "'0x1B58'", "'1.0e+18'", "'7,000'"]);
      } finally {
        psql("UPDATE PaymentResult SET NPayment = '1' WHERE NPayment !~ '^[0-9]+$'");
        psql('ALTER TABLE PaymentResult ALTER COLUMN NPayment TYPE FLOAT USING NPayment::float8');
      }
    },
    drop,
    restore,
    cutConnections: () => psql(`SELECT pg_terminate_backend(pid) FROM pg_stat_activity
      WHERE backend_type = 'client backend' AND pid <> pg_backend_pid()`),
    changeTables: () => psql('ALTER TABLE PaymentResult ALTER COLUMN ICustID TYPE BIGINT'),
    blockWrites: () => hold('psql', client, 'BEGIN; LOCK TABLE PaymentResult IN EXCLUSIVE MODE'),
    stop: drop,
  };
}
