// Runs the built program from a start folder of its own.
import { execFileSync, spawn } from 'node:child_process';
import { randomBytes, randomInt } from 'node:crypto';
import { once } from 'node:events';
import { existsSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { connect, createServer } from 'node:net';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

export const BUILD = process.env.KORVEL_BUILD ?? fileURLToPath(new URL('../build/release', import.meta.url));

// The settings without which no payment starts.
export const newSecrets = () => ({
  cookie_secret: randomBytes(32).toString('hex'),
  token_seed: randomInt(1, 0x10000),
  token_multiplier: randomInt(1, 0x8000) * 2 + 1,
  token_addend: randomInt(1, 0x10000),
});

const portsGiven = new Set();

// The `preferred` port when it is free, else another. That one lies below the range from which the system
// hands out ports, where an outgoing connection could take it while its server restarts.
export async function freePort(preferred) {
  for (let port = preferred ?? randomInt(10_000, 32_000); ; port = randomInt(10_000, 32_000)) {
    if (portsGiven.has(port)) continue;
    portsGiven.add(port);
    const server = createServer();
    try {
      await once(server.listen(port, '127.0.0.1'), 'listening');
      await once(server.close(), 'close');
      return port;
    } catch (error) {
      if (error.code !== 'EADDRINUSE') throw error;
    }
  }
}

async function isListening(port) {
  const socket = connect(port, '127.0.0.1');
  return once(socket, 'connect').then(() => true, () => false).finally(() => socket.destroy());
}

// Starts a server and waits until it listens. Its `stop` sends a signal and waits for the end.
export async function startServer(program, args, { port, ...options }) {
  const child = spawn(program, args, { stdio: ['ignore', 'ignore', 'pipe'], ...options });
  let complaints = '';
  child.stderr?.on('data', (text) => (complaints += text));
  await once(child, 'spawn');
  let running = true;
  const exited = once(child, 'exit').finally(() => (running = false));
  const stop = (signal = 'SIGTERM') => (child.kill(signal), exited);

  for (const deadline = Date.now() + 30_000; !(await isListening(port)); await sleep(10)) {
    if (running && Date.now() < deadline) continue;
    await stop('SIGKILL');
    throw new Error(`${program} did not start. ${complaints}`);
  }
  return { pid: child.pid, exited, stop };
}

// Lays the program and its files down in `root`, and keeps the rest of a configuration that is there.
export function installKorvel(root, port) {
  execFileSync('cmake', ['--install', BUILD, '--prefix', root], { stdio: ['ignore', 'ignore', 'inherit'] });
  const file = join(root, 'files', 'Korvel_cfg.ini');
  const old = existsSync(file) ? readFileSync(file, 'utf8') : '[App]\napp_port=\nsession_log=s\n';
  writeFileSync(file, old.replace(/^app_port\s*=.*/im, `app_port=${port}`));
}

// `settings` are keys of section [Deployment]; those of the caller's own environment do not get through.
// `descriptors`, when given, is the most open files that the process may have.
export function startKorvel({ root, port, settings, descriptors, ...options }) {
  const inherited = Object.entries(process.env).filter(([name]) => !name.startsWith('KORVEL_'));
  const own = Object.entries(settings).map(([key, value]) => [`KORVEL_${key.toUpperCase()}`, String(value)]);
  // Without a locale, as a service may be started.
  const env = { ...Object.fromEntries([...inherited, ...own]), no_proxy: 'localhost,127.0.0.1', LC_ALL: 'C' };
  const program = [join(root, 'korvel'), '--root', root];
  // prlimit runs the program in its own place, so that the process is the server's.
  if (descriptors) program.unshift('prlimit', `--nofile=${descriptors}:${descriptors}`);
  return startServer(program[0], program.slice(1), { port, env, ...options });
}

export function readLog(root) {
  const folder = join(root, 'log');
  const files = readdirSync(folder, { recursive: true }).filter((name) => name.endsWith('.log'));
  return files.map((name) => readFileSync(join(folder, name), 'utf8')).join('');
}
