// The korvel program as an operator meets it.
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import { Agent } from 'node:http';
import { connect } from 'node:net';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:https';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { text } from 'node:stream/consumers';
import { test } from 'node:test';

import { SAMPLES, createSampleDatabase } from '../../sandbox/database.js';
import { BUILD, newSecrets, readLog } from '../../sandbox/korvel.js';
import { Payer } from '../../sandbox/payer.js';
import { makeToken } from '../../sandbox/token.js';

const KORVEL = join(BUILD, 'korvel');

function makeRoot(t, config = 'app_port=0') {
  const root = mkdtempSync(join(tmpdir(), 'Korvel-Program-'));
  t.after(() => rmSync(root, { recursive: true, force: true }));
  mkdirSync(join(root, 'files'));
  writeFileSync(join(root, 'files/Korvel_cfg.ini'), `[App]\n${config}\n`);
  return root;
}

function makeCertificate(folder) {
  const request = 'req -x509 -newkey rsa:2048 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1';
  const args = `${request} -out cert.pem -keyout key.pem`.split(' ');
  execFileSync('openssl', args, { cwd: folder, stdio: 'ignore' });
  return { cert: readFileSync(join(folder, 'cert.pem')), key: readFileSync(join(folder, 'key.pem')) };
}

// `stop` gives the exit code and what the program has complained of.
async function start(t, root, env = {}) {
  const child = spawn(KORVEL, ['--root', root], { env });
  t.after(() => child.kill('SIGKILL'));
  const ended = Promise.all([once(child, 'exit'), text(child.stderr)]);
  const [line] = await Promise.race([once(child.stdout, 'data'), ended]);
  const stop = async () => {
    child.kill('SIGTERM');
    const [[code], complaints] = await ended;
    return { code, complaints };
  };
  return { url: String(line).match(/Listening on (\S+)/)[1], stop };
}

test('names the missing settings, serves all the same, and ends its sessions on SIGTERM', async (t) => {
  const root = makeRoot(t, 'app_port=0\n[Deployment]\ntoken_seed=1');
  const { url, stop } = await start(t, root);
  await new Payer().open(url);
  // A payment link needs the key, and only the operator can mend that.
  await new Payer().open(`${url}?Token=${makeToken(SAMPLES.twoInvoices, newSecrets())}`);

  const { code, complaints } = await stop();
  assert.equal(code, 0);
  assert.match(complaints, /: cookie_secret \(KORVEL_COOKIE_SECRET\), token_multiplier \(KORVEL_TOKEN_MULTIPLIER\), token_addend \(KORVEL_TOKEN_ADDEND\)\. Payments refuse .*\n.*db_server/);
  assert.match(complaints, /\nESettingError: The setting token_multiplier has no value in section \[Deployment\] of \S+, nor in KORVEL_TOKEN_MULTIPLIER/);
  assert.match(readLog(root), />>> sm\.UniGUIServerModuleBeforeShutdown\n.*>>> mm\.UniGUIMainModuleDestroy/);
});

test('sessions that start together leave the configuration whole', async (t) => {
  const root = makeRoot(t, '; kept\napp_port=0\nloginBg=1\n[Own]\nkey=value');
  const file = join(root, 'files/Korvel_cfg.ini');
  const before = readFileSync(file, 'utf8');
  mkdirSync(join(root, 'files/images/default'), { recursive: true });
  for (const number of [2, 3, 4]) writeFileSync(join(root, `files/images/default/${number}.jpg`), '');

  const { url } = await start(t, root);
  await Promise.all(Array.from({ length: 40 }, () => new Payer().load(url)));
  assert.equal(readFileSync(file, 'utf8').replace(/loginBg=[1-4]\n/, 'loginBg=1\n'), before);
});

test('sessions that start together, and the control panel, leave every page a whole style sheet', async (t) => {
  const root = makeRoot(t);
  mkdirSync(join(root, 'files/css'));
  const rules = 2000;
  writeFileSync(
    join(root, 'files/css/servermodule_customcss.css'),
    '[[COLOR_RED]] [[SCROLLBAR-SIZE]];'.repeat(rules),
  );
  const whole = ['5', '8'].map((size) => `#D64545 ${size};`.repeat(rules));

  const { url } = await start(t, root);
  const get = async (path, headers) => (await fetch(new URL(path, url), { headers })).text();
  const agents = ['Mozilla/5.0 (Linux; Android 13) Mobile', 'Mozilla/5.0 (X11; Linux x86_64)'];
  const visit = async (_, number) => {
    const [page] = await Promise.all([get('', { 'User-Agent': agents[number % 2] }), get('server')]);
    assert.ok(whole.includes(await get(page.match(/custom-\w+\.css/)[0])), `page ${number}`);
  };
  await Promise.all(Array.from({ length: 60 }, visit));
});

test('names each value that cannot work, and serves with its default', async (t) => {
  const root = makeRoot(t, 'app_port=0\n[Deployment]\nmax_sessions=0\nlisten=localhost\ntoken_seed=70000\nresponse_timeout_s=2m');
  const env = { TZ: 'Asia/Nowhere', KORVEL_COOKIE_SECRET: 'x', KORVEL_GATEWAY_URL: 'ftp://x' };
  const { url, stop } = await start(t, root, env);
  assert.match(url, /^http:\/\/127\.0\.0\.1:/);
  await new Payer().open(url);

  const { code, complaints } = await stop();
  assert.equal(code, 0);
  for (const complaint of [
    /max_sessions=0 in section \[Deployment\] of \S+Korvel_cfg\.ini cannot work: .* The default, 20000, is used\./,
    /listen=localhost .* The server listens on 127\.0\.0\.1\./,
    /response_timeout_s=2m .* The default, 120 seconds, is used\./,
    /token_seed \(5 characters\) .* Payments refuse to start/,
    /cookie_secret \(1 character\) in the environment variable KORVEL_COOKIE_SECRET/,
    /gateway_url=ftp:\/\/x in the environment variable KORVEL_GATEWAY_URL/,
    /TZ=Asia\/Nowhere in the environment .* UTC/,
  ]) {
    assert.match(complaints, complaint);
  }
  assert.doesNotMatch(complaints, /70000/);
});

test('keeps secrets out of the start-up lines, reads numbers in decimal digits, and names an empty variable', async (t) => {
  const root = makeRoot(t, 'app_port=0\n[Deployment]\ncookie_secret=0123456789abcdef0123456789abcdef');
  const env = {
    KORVEL_COOKIE_SECRET: '',
    KORVEL_DB_SERVER: 'postgresql://korvel:pg-hidden@db.internal:5432/roze',
    KORVEL_DB_CONNECTION: 'Server=db;UID=korvel;PWD={pg-hidden;x}',
    KORVEL_GATEWAY_URL: 'ftp://merchant:pg-hidden@bank.example/',
    KORVEL_MAX_SESSIONS: ' 16',
    KORVEL_MAX_CONNECTIONS_PER_ADDRESS: '+16',
    KORVEL_RESPONSE_TIMEOUT_S: '0x10',
    KORVEL_GATEWAY_TIMEOUT_MS: '$10',
    KORVEL_LISTEN: 'local\nForged line',
  };
  const { stop } = await start(t, root, env);

  const { complaints } = await stop();
  for (const complaint of [
    /cookie_secret in the environment variable KORVEL_COOKIE_SECRET is empty, and hides section \[Deployment\] of \S+Korvel_cfg\.ini\. Payments refuse to start until it is mended\./,
    /db_server=postgresql:\/\/db\.internal:5432\/roze in the environment variable KORVEL_DB_SERVER cannot work/,
    /db_connection=Server=db;UID=korvel;PWD=… in the environment variable KORVEL_DB_CONNECTION cannot work/,
    /gateway_url=ftp:\/\/bank\.example\/ in the environment variable KORVEL_GATEWAY_URL cannot work/,
    /max_sessions= 16 in the environment variable KORVEL_MAX_SESSIONS cannot work: .* The default, 20000, is used\./,
    /max_connections_per_address=\+16 in .* The default, 1000, is used\./,
    /response_timeout_s=0x10 in .* The default, 120 seconds, is used\./,
    /gateway_timeout_ms=\$10 in .* The default, 10000, is used\./,
    /listen=local\\nForged line in /,
  ]) {
    assert.match(complaints, complaint);
  }
  assert.doesNotMatch(complaints + readLog(root), /hidden|missing from.*cookie_secret|^Forged/m);
});

test('names a theme value that cannot be used to the output as well as the log', async (t) => {
  const root = makeRoot(t);
  mkdirSync(join(root, 'files/themes'));
  writeFileSync(join(root, 'files/themes/theme_active.ini'), '[Colors]\nbg_color=teal-ish\n');
  const { url, stop } = await start(t, root);
  await new Payer().open(url);

  const { complaints } = await stop();
  const line = /theme_active\.ini: \[Colors\] bg_color=teal-ish is no colour: \$00EAEAEA is used instead\n/;
  assert.match(complaints, line);
  assert.match(readLog(root), line);
});

// The status of the answer to `GET /`, or 0 when the server closes the connection instead.
async function askPage(port, from, headers = '') {
  const socket = connect({ host: '127.0.0.1', port, localAddress: from });
  socket.on('error', () => {});
  socket.write(`GET / HTTP/1.1\r\nHost: test\r\n${headers}\r\n`);
  // A connection that is closed at once may also be reset.
  const data = await new Promise((resolve) => {
    socket.once('data', resolve);
    socket.once('close', () => resolve(''));
  });
  socket.destroy();
  return Number(String(data).match(/^HTTP\/1\.1 (\d+)/)?.[1] ?? 0);
}

// Resolves when the connection is made, or when it is closed first.
const connected = (socket) =>
  new Promise((resolve) => {
    socket.once('connect', resolve);
    socket.once('close', resolve);
  });

test('believes only the proxies that it is given, and bounds the connections of no proxy', async (t) => {
  const root = makeRoot(t);
  const env = { KORVEL_PROXY_ADDRESSES: '127.0.0.3', KORVEL_MAX_CONNECTIONS_PER_ADDRESS: '2' };
  const { url, stop } = await start(t, root, env);
  const port = Number(new URL(url).port);
  const held = [];
  for (const from of ['127.0.0.1', '127.0.0.3']) {
    for (let i = 0; i < 3; i++) {
      const socket = connect({ host: '127.0.0.1', port, localAddress: from }).on('error', () => {});
      await connected(socket);
      held.push(socket);
    }
  }
  t.after(() => held.forEach((socket) => socket.destroy()));
  assert.equal(await askPage(port, '127.0.0.1', 'X-Real-IP: 198.51.100.9\r\n'), 0);
  assert.equal(await askPage(port, '127.0.0.3', 'X-Real-IP: ::ffff:192.0.2.7\r\n'), 200);

  held.splice(0).forEach((socket) => socket.destroy());
  await new Promise((resolve) => setTimeout(resolve, 200));
  assert.equal(await askPage(port, '127.0.0.1', 'X-Real-IP: 198.51.100.9\r\n'), 200);
  assert.equal((await stop()).code, 0);
  const log = readLog(root);
  assert.match(log, /\[1 192\.0\.2\.7\]/);
  assert.match(log, /\[2 127\.0\.0\.1\]/);
  assert.doesNotMatch(log, /198\.51\.100\.9/);
});

test('a full table of descriptors still serves a new address at once', async (t) => {
  const root = makeRoot(t);
  // Too small a table for the usual room beside the connections: half of it is theirs.
  const child = spawn('prlimit', ['--nofile=2400:2400', KORVEL, '--root', root], {
    env: { KORVEL_MAX_CONNECTIONS_PER_ADDRESS: '5000' },
  });
  t.after(() => child.kill('SIGKILL'));
  const [line] = await once(child.stdout, 'data');
  const port = Number(String(line).match(/:(\d+)\//)[1]);
  const held = [];
  t.after(() => held.forEach((socket) => socket.destroy()));
  for (let i = 0; i < 1300; i++) {
    const socket = connect({ host: '127.0.0.1', port, localAddress: '127.0.0.2' }).on('error', () => {});
    held.push(socket);
    if (i % 100 === 99) await connected(socket);
  }
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.equal(held.filter((socket) => !socket.destroyed).length, 1200);

  const start = performance.now();
  assert.equal(await askPage(port, '127.0.0.3'), 200);
  assert.ok(performance.now() - start < 1000);
  await new Promise((resolve) => setTimeout(resolve, 100));
  assert.equal(held.filter((socket) => !socket.destroyed).length, 1199);
  assert.doesNotMatch(readLog(root), /Cannot accept/);
});

// Two addresses keep every connection of the table sending a header that never ends, and open another
// whenever one is closed.
test('a client that trickles its requests shuts out neither a new address nor a payer between ticks', async (t) => {
  const root = makeRoot(t);
  const child = spawn('prlimit', ['--nofile=2400:2400', KORVEL, '--root', root], {
    env: { KORVEL_MAX_CONNECTIONS_PER_ADDRESS: '5000' },
  });
  t.after(() => child.kill('SIGKILL'));
  const [line] = await once(child.stdout, 'data');
  const url = String(line).match(/Listening on (\S+)/)[1];
  const port = Number(new URL(url).port);
  const agent = new Agent({ keepAlive: true, maxSockets: 1 });
  t.after(() => agent.destroy());
  const page = await new Payer({ agent, localAddress: '127.0.0.4' }).open(url);

  let attacking = true;
  const trickles = new Set();
  const trickle = (from) => {
    const socket = connect({ host: '127.0.0.1', port, localAddress: from }).on('error', () => {});
    socket.write('GET / HTTP/1.1\r\nHost: test\r\nX-Padding: ');
    const drip = setInterval(() => socket.write('a'), 500);
    trickles.add(socket);
    socket.once('close', () => {
      clearInterval(drip);
      trickles.delete(socket);
      if (attacking) trickle(from);
    });
  };
  const stopAttack = () => {
    attacking = false;
    trickles.forEach((socket) => socket.destroy());
  };
  t.after(stopAttack);
  for (let i = 0; i < 1300; i++) trickle(i % 2 ? '127.0.0.2' : '127.0.0.3');
  await new Promise((resolve) => setTimeout(resolve, 1000));

  const start = performance.now();
  assert.equal(await askPage(port, '127.0.0.5'), 200);
  assert.ok(performance.now() - start < 1000);
  for (let tick = 0; tick < 8; tick++) {
    await new Promise((resolve) => setTimeout(resolve, 250));
    await page.tick();
  }
  stopAttack();
  const log = readLog(root);
  assert.equal(log.match(/was closed to make room/g)?.length, 1, log);
  assert.doesNotMatch(log, /Cannot accept/);
});

test('keeps port 8075 for an app_port that is no port', async (t) => {
  for (const port of ['70000', '34567 ; note', '0x5000', '+80']) {
    const { stderr } = spawnSync(KORVEL, ['--root', makeRoot(t, `app_port=${port}`)], {
      env: {},
      encoding: 'utf8',
      timeout: 2_000,
    });
    const shown = port.replace(/[+]/g, '\\$&');
    assert.match(stderr, new RegExp(`app_port=${shown} in section \\[App\\] .* Port 8075 is used\\.`));
  }
});

test('speaks HTTPS when the start folder holds a certificate and its key', async (t) => {
  const root = makeRoot(t);
  const { cert } = makeCertificate(root);

  const { url } = await start(t, root);
  assert.match(url, /^https:/);
  await new Payer({ ca: cert }).open(url);
});

test('tells nothing to a gateway whose certificate nobody vouches for', async (t) => {
  const folder = makeRoot(t);
  let requests = 0;
  const impostor = createServer(makeCertificate(folder), (_, response) => response.end(String(++requests)));
  await once(impostor.listen(0, '127.0.0.1'), 'listening');
  t.after(() => impostor.close());
  const settings = {
    ...newSecrets(),
    ...createSampleDatabase(join(folder, 'shop.db'), { callbackUrl: 'https://shop.example/' }),
    gateway_url: `https://127.0.0.1:${impostor.address().port}`,
  };
  const lines = Object.entries(settings).map((entry) => entry.join('='));
  const root = makeRoot(t, ['app_port=0', '[Deployment]', ...lines].join('\n'));
  const { url, stop } = await start(t, root);

  const page = await new Payer().open(`${url}?Token=${makeToken(SAMPLES.twoInvoices, settings)}`);
  await page.clickPay();
  // The payer reads what failed; how, and where, is for the log.
  assert.match(page.received, /ESoapError.*The bank&#39;s gateway could not be used/);
  assert.doesNotMatch(page.received, /certificate|127\.0\.0\.1:/);
  assert.equal(requests, 0);
  // The log gets the report as text.
  await stop();
  assert.match(readLog(root), /\] Class: ESoapError; Msg: .*certificate.*; Ip: 127\.0\.0\.1/);
  assert.doesNotMatch(readLog(root), /<strong>|<br>/);
});

test('says why it cannot start', async (t) => {
  const { port } = new URL((await start(t, makeRoot(t))).url);
  const keyless = makeRoot(t);
  writeFileSync(join(keyless, 'cert.pem'), '');
  const cases = [
    [['--rot', '.'], 2, /Usage:/],
    [['--root', join(keyless, 'absent')], 1, /no folder .*absent/],
    [['--root', keyless], 1, /Cannot use .*cert\.pem/],
    [['--root', makeRoot(t, `app_port=${port}`)], 1, /Cannot listen .* in use/],
  ];
  for (const [args, code, complaint] of cases) {
    const { status, stderr } = spawnSync(KORVEL, args, { env: {}, encoding: 'utf8', timeout: 20_000 });
    assert.match(stderr, complaint);
    assert.equal(status, code);
  }
});
