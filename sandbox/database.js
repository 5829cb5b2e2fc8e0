// The sample database.
import { execFileSync } from 'node:child_process';
import { readFileSync, rmSync } from 'node:fs';

import { MERCHANT } from './bank/ledger.js';

// What a token may say, for the rows of sample.sql.
export const SAMPLES = {
  twoInvoices: 'IIDPay=1001,1002',
  commaInName: 'IIDPay=1003',
  tenInvoices: 'IIDPay=1011,1012,1013,1014,1015,1016,1017,1018,1019,1020',
};

const read = (name) => readFileSync(new URL(name, import.meta.url), 'utf8');
const quoted = (value) => `'${String(value).replaceAll("'", "''")}'`;

// Fills an empty SQLite or PostgreSQL database. The bank sends payers back to `callbackUrl`.
export function sampleSql({ callbackUrl, merchant = MERCHANT }) {
  const gateway = ['00', '03', merchant.terminalId, merchant.userName, merchant.userPassword, callbackUrl];
  return `${read('schema.sql')}${read('sample.sql')}
    INSERT INTO ZCodes VALUES (${gateway.map(quoted).join(', ')});`;
}

// Runs statements on a SQLite file, and returns the rows of the one query among them, if any.
export function sqlite(file, sql) {
  const options = { input: sql, encoding: 'utf8', maxBuffer: Infinity };
  const output = execFileSync('sqlite3', ['-bail', '-json', '-cmd', '.timeout 5000', file], options);
  return output.trim() ? JSON.parse(output) : [];
}

// Replaces `file` with a fresh sample database, and returns the settings that lead Korvel to it.
export function createSampleDatabase(file, options) {
  for (const suffix of ['', '-journal']) rmSync(file + suffix, { force: true });
  sqlite(file, `BEGIN; ${sampleSql(options)} COMMIT;`);
  return { db_driver: 'SQLite3', db_name: file };
}
