// One HTTP/1.1 connection. Node's own client is so slow that nginx would sleep between any two requests,
// and look dearer than it is.
import { connect } from 'node:net';
import { gunzipSync } from 'node:zlib';

import { StatusError } from '../sandbox/payer.js';

const NOTHING = Buffer.alloc(0);
const inbox = Buffer.alloc(1 << 16);

export class Connection {
  #socket;
  #input = NOTHING;
  #asker;
  #failure;

  // `from` is an address of the loopback.
  constructor(port, from) {
    const onread = { buffer: inbox, callback: (size) => this.#receive(inbox.subarray(0, size)) };
    this.#socket = connect({ host: '127.0.0.1', port, localAddress: from, noDelay: true, onread })
      .on('error', (error) => this.#fail(error))
      .on('close', () => this.#fail(new Error('The connection was closed')));
  }

  // Sends a whole request, and gives the text of its answer.
  exchange(request) {
    return new Promise((resolve, reject) => {
      if (this.#failure) return reject(this.#failure);
      this.#asker = { resolve, reject };
      this.#socket.write(request);
    });
  }

  // With a reset: ports that linger after a polite close would run out.
  close() {
    if (!this.#socket.destroyed) this.#socket.resetAndDestroy();
  }

  #fail(error) {
    this.#failure ??= error;
    this.#asker?.reject(this.#failure);
  }

  #receive(bytes) {
    const input = this.#input.length ? Buffer.concat([this.#input, bytes]) : bytes;
    const headSize = input.indexOf('\r\n\r\n');
    const head = input.toString('latin1', 0, headSize);
    const body = input.subarray(headSize + 4);
    if (headSize < 0 || body.length < Number(head.match(/^Content-Length: (\d+)/m)?.[1] ?? 0)) {
      this.#input = Buffer.from(input);
      return;
    }
    this.#input = NOTHING;
    const status = Number(head.split(' ', 2)[1]);
    if (status !== 200) return this.#asker.reject(new StatusError(status, 'the server'));
    this.#asker.resolve((head.includes('Content-Encoding: gzip') ? gunzipSync(body) : body).toString());
  }
}
