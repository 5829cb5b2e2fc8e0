// As far as the way to SQL Server can be tried without one: FreeTDS, up to the login.
import assert from 'node:assert/strict';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, it } from 'node:test';

import { SAMPLES } from '../../sandbox/database.js';
import { freePort, installKorvel, newSecrets, readLog, startKorvel } from '../../sandbox/korvel.js';
import { Payer } from '../../sandbox/payer.js';
import { makeToken } from '../../sandbox/token.js';

const PRELOGIN = 0x12;
const LOGIN = 0x10;
const HEADER_SIZE = 8;
// Version 15, no encryption.
const PRELOGIN_ANSWER = Buffer.from('0401001a0000010000000b00060100110001ff0f000000000002', 'hex');

function passwordOf(packet) {
  const login = packet.subarray(HEADER_SIZE);
  const [offset, length] = [login.readUInt16LE(44), login.readUInt16LE(46)];
  const unmasked = login.subarray(offset, offset + 2 * length).map((byte) => byte ^ 0xa5);
  return unmasked.map((byte) => (byte << 4) | (byte >> 4)).toString('utf16le');
}

const root = mkdtempSync(join(tmpdir(), 'korvel-freetds-'));
const port = await freePort();
before(() => installKorvel(root, port));
after(() => rmSync(root, { recursive: true, force: true }));

// Gives what a payer is shown.
async function openCard(db_server, db_password) {
  const secrets = newSecrets();
  const korvel = await startKorvel({ root, port, settings: { ...secrets, db_server, db_password } });
  try {
    const link = `http://127.0.0.1:${port}/?Token=${makeToken(SAMPLES.twoInvoices, secrets)}`;
    return (await new Payer().open(link)).received;
  } finally {
    await korvel.stop();
  }
}

it('a password reaches the server as it was set', async (t) => {
  let received;
  const server = createServer((socket) => socket.on('data', (packet) => {
    if (packet[0] === PRELOGIN) return socket.write(PRELOGIN_ANSWER);
    if (packet[0] === LOGIN) received = passwordOf(packet);
    socket.destroy();
  }));
  await once(server.listen(0, '127.0.0.1'), 'listening');
  t.after(() => server.close());

  for (const password of ['a;UID=b', 'a}b', '{a;}b}}', 'رمز;']) {
    await openCard(`127.0.0.1,${server.address().port}`, password);
    assert.equal(received, password);
  }
});

it('an unreachable server gives a clear error without the password', async () => {
  const port = await freePort();
  const shown = await openCard(`127.0.0.1,${port}`, 'hunter2');
  // The payer reads what failed; the log says how, and where.
  assert.match(shown, /The merchant&#39;s database could not be used/);
  assert.doesNotMatch(shown, new RegExp(`FreeTDS|${port}`));
  assert.match(readLog(root), /Cannot connect to the database.*FreeTDS.*unavailable/);
  assert.ok(!(shown + readLog(root)).includes('hunter2'));
});
