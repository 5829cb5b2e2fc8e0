// The install step, as an operator runs it the first time and again to upgrade.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { BUILD } from '../../sandbox/korvel.js';

const install = (prefix) => execFileSync('cmake', ['--install', BUILD, '--prefix', prefix], { stdio: 'ignore' });
const filesOf = (folder) =>
  readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath ?? entry.path, entry.name).slice(folder.length))
    .sort();

test('an upgrade keeps the merchant’s files and replaces the program’s', (t) => {
  const prefix = mkdtempSync(join(tmpdir(), 'Korvel-Install-'));
  t.after(() => rmSync(prefix, { recursive: true, force: true }));
  const files = join(prefix, 'files');
  install(prefix);
  const shipped = filesOf(join(BUILD, 'files')).filter((path) => !path.endsWith('Korvel_cfg.ini'));
  assert.deepEqual(filesOf(files), shipped);

  const merchants = ['favicon.ico', 'themes/theme_active.ini', 'images/QOV_Images/merchant-logo.svg'];
  // Never shipped: the server writes the first, the merchant the second.
  const unshipped = ['Korvel_cfg.ini', 'css/servermodule_customcss_userdef.css'];
  for (const path of [...merchants, ...unshipped]) writeFileSync(join(files, path), `the merchant's ${path}`);
  rmSync(join(files, 'images/QOV_Images/badge.svg'));
  const program = 'css/servermodule_customcss.css';
  writeFileSync(join(files, program), 'stale');

  install(prefix);
  for (const path of [...merchants, ...unshipped]) {
    assert.equal(readFileSync(join(files, path), 'utf8'), `the merchant's ${path}`);
  }
  assert.deepEqual(filesOf(files), [...shipped, ...unshipped.map((path) => `/${path}`)].sort());
  assert.equal(readFileSync(join(files, program), 'utf8'), readFileSync(join(BUILD, 'files', program), 'utf8'));
});
