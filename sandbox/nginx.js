// nginx as one process, with all its files in a folder of its own.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { startServer } from './korvel.js';

// `http` is the inside of the block of that name, and listens on `port`.
export function startNginx(folder, port, http) {
  const temporary = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'].map((use) => `${use}_temp_path t;`);
  writeFileSync(join(folder, 'nginx.conf'), `daemon off; master_process off; pid nginx.pid;
    events { worker_connections 4096; }
    http { access_log off; ${temporary.join(' ')}\n${http} }`);
  const env = { PATH: `${process.env.PATH}:/usr/sbin` };
  return startServer('nginx', ['-p', folder, '-c', 'nginx.conf', '-e', 'stderr'], { port, env });
}
