// The stand-in bank as a program.
//
//   node sandbox/bank/main.js [--port 8090] [--fail bpSettleRequest=lose] [--fail bpPayRequest=34]
import { parseArgs } from 'node:util';

import { startBank } from './bank.js';

const { values } = parseArgs({
  options: { port: { type: 'string', default: '0' }, fail: { type: 'string', multiple: true, default: [] } },
});
const bank = await startBank({ port: Number(values.port) });
for (const [operation, how] of values.fail.map((pair) => pair.split('='))) {
  bank.fail(operation, /^\d/.test(how) ? { result: how } : how);
}
console.log(bank.url);
