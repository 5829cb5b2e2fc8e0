// Running the script texts that the server sends.
import { create } from './dom.js';
import { settled } from './libraries.js';

// Called under another name, eval works in the global scope.
export const evaluate = (text) => globalThis.eval(text);

export const compileFunction = (text) => evaluate(`(${text}\n)`);

// Scripts that arrive through innerHTML are dead; copies of them run.
export async function reviveScripts(scripts) {
  for (const dead of scripts) {
    if (!dead.isConnected) return;
    const script = create('script', '', { text: dead.text });
    for (const { name, value } of dead.attributes) script.setAttribute(name, value);
    dead.replaceWith(script);
    if (script.src && !dead.hasAttribute('async')) await settled(script);
  }
}
