// Usage: node assemble.js FOLDER
// Makes FOLDER the complete served folder: files/, the browser libraries, the fonts and the browser runtime,
// whose addresses of files carry versions.
import { cpSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { buildSync } from 'esbuild';

import { PACKAGES } from './packages.js';
import { versionAddresses } from './versions.js';
import { toWoff } from './woff.js';

const SOURCE = fileURLToPath(new URL('../..', import.meta.url));
const target = resolve(process.argv[2]);

const copy = (from, to) => cpSync(from, join(target, to), { recursive: true });

function copyPackage([name, folder, files]) {
  const home = join(SOURCE, 'node_modules', name);
  for (const [to, from] of Object.entries(files)) copy(join(home, from), join(folder, to));
  // A package without such a file states its licence at the head of each script.
  const licence = readdirSync(home).find((file) => /^(LICENSE|OFL)/.test(file));
  if (licence) copy(join(home, licence), join(folder, `LICENSE-${basename(name)}.txt`));
}

function bundleRuntime() {
  buildSync({
    entryPoints: [join(SOURCE, 'client/pellith.js'), join(SOURCE, 'client/pellith.css')],
    outdir: join(target, 'client'),
    bundle: true,
    minify: true,
    format: 'esm',
    // Payers keep their phones for years.
    target: ['chrome87', 'firefox98', 'safari15'],
    external: ['../fonts/*'],
    logLevel: 'warning',
  });
}

rmSync(target, { recursive: true, force: true });
PACKAGES.forEach(copyPackage);
const font = readFileSync(join(target, 'fonts/B-NAZANIN.ttf'));
writeFileSync(join(target, 'fonts/webfonts/BNazanin.woff'), toWoff(font));
bundleRuntime();
copy(join(SOURCE, 'files'), '.');
versionAddresses(target);
