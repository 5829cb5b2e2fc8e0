// Makes payment tokens, as the merchant's own system does.
//
//   node sandbox/token.js SEED MULTIPLIER ADDEND 'IIDPay=1001,1002'
import { fileURLToPath } from 'node:url';

// The key's three numbers are named as Korvel's settings are, so that those can be passed as they stand.
export function makeToken(text, { token_seed, token_multiplier, token_addend }) {
  let key = Number(token_seed);
  const scrambled = Buffer.from(text).map((plain) => {
    const byte = plain ^ (key >> 8);
    key = ((byte + key) * Number(token_multiplier) + Number(token_addend)) % 0x10000;
    return byte;
  });
  return scrambled.toString('hex').toUpperCase();
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [token_seed, token_multiplier, token_addend, text] = process.argv.slice(2);
  const isKeyPart = (number) => /^\d+$/.test(number) && Number(number) <= 0xffff;
  if (!text || ![token_seed, token_multiplier, token_addend].every(isKeyPart)) {
    console.error('Usage: node sandbox/token.js SEED MULTIPLIER ADDEND TEXT   (each number from 0 to 65535)');
    process.exit(2);
  }
  console.log(makeToken(text, { token_seed, token_multiplier, token_addend }));
}
