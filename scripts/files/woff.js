// A TrueType font as WOFF 1.0: the same tables, each compressed, behind another directory.
import { deflateSync } from 'node:zlib';

const SFNT = { header: 12, entry: 16 };
const WOFF = { header: 44, entry: 20 };

const padded = (length) => (length + 3) & ~3;

export function toWoff(font) {
  const tableCount = font.readUInt16BE(4);
  const head = Buffer.alloc(WOFF.header + tableCount * WOFF.entry);
  const parts = [head];
  let woffSize = head.length;
  let sfntSize = SFNT.header + tableCount * SFNT.entry;

  for (let index = 0; index < tableCount; index++) {
    const [tag, checksum, offset, length] = [0, 4, 8, 12].map((field) =>
      font.readUInt32BE(SFNT.header + index * SFNT.entry + field),
    );
    const table = font.subarray(offset, offset + length);
    const deflated = deflateSync(table);
    const data = deflated.length < length ? deflated : table;
    [tag, woffSize, data.length, length, checksum].forEach((value, field) =>
      head.writeUInt32BE(value, WOFF.header + index * WOFF.entry + field * 4),
    );
    parts.push(Buffer.concat([data], padded(data.length)));
    woffSize += padded(data.length);
    sfntSize += padded(length);
  }

  head.write('wOFF');
  font.copy(head, 4, 0, 4);
  head.writeUInt32BE(woffSize, 8);
  head.writeUInt16BE(tableCount, 12);
  head.writeUInt32BE(sfntSize, 16);
  return Buffer.concat(parts);
}
