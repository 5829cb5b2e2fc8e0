// Gives the addresses that the served folder's style sheets and the browser runtime name a version of the
// content, so that browsers may keep those files for good. The server versions the addresses that it writes
// by the same rule, and a font that the page asks for early must have the one address in both.
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, sep } from 'node:path';

const DIGITS = 16;

export const contentVersion = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, DIGITS);

const isFile = (path) => statSync(path, { throwIfNoEntry: false })?.isFile() ?? false;

function filesUnder(folder) {
  return readdirSync(folder, { recursive: true }).map((name) => join(folder, name));
}

// The address with "?v=", unless it leads to no file of `root`, or has a query or a scheme.
function versioned(address, base, root, versions) {
  if (/^([a-z]+:|\/|#)|[?#]/i.test(address)) return address;
  const path = join(base, address);
  if (relative(root, path).startsWith('..') || !isFile(path)) return address;
  if (!versions.has(path)) versions.set(path, contentVersion(readFileSync(path)));
  return `${address}?v=${versions.get(path)}`;
}

function rewrite(path, pattern, replace) {
  const text = readFileSync(path, 'utf8');
  const changed = text.replace(pattern, replace);
  if (changed !== text) writeFileSync(path, changed);
}

// Style sheets go first, since the runtime names some of them.
export function versionAddresses(root) {
  const versions = new Map();
  const all = filesUnder(root);
  for (const sheet of all.filter((path) => path.endsWith('.css'))) {
    rewrite(sheet, /url\(\s*(['"]?)([^'")\s]+)\1\s*\)/g, (whole, quote, address) => {
      return `url(${quote}${versioned(address, dirname(sheet), root, versions)}${quote})`;
    });
  }
  // The runtime's addresses are relative to the page, for which the folder is "files/".
  const runtime = all.filter((path) => path.startsWith(join(root, 'client') + sep) && path.endsWith('.js'));
  for (const script of runtime) {
    rewrite(script, /(["'`])files\/([\w./-]+)\1/g, (whole, quote, address) => {
      return `${quote}files/${versioned(address, root, root, versions)}${quote}`;
    });
  }
}
