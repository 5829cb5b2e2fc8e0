// The handlers that the server gives a control as function texts.
import { guarded } from '../dom.js';
import { afterLibraries } from '../libraries.js';
import { compileFunction } from '../scripts.js';

// Those that an event of the document raises; "onfocus" and "focus" are the same.
const DOM_EVENTS = { focus: 'focusin', blur: 'focusout', keydown: 'keydown', click: 'click' };
// Those that run once the control is in the page, in this order.
const RENDER_EVENTS = ['added', 'afterrender'];

export class ClientEvents {
  #control;
  #texts = {};
  #listening = new Set();

  constructor(control) {
    this.#control = control;
  }

  // A handler that runs once does so again when its text has changed.
  set(events) {
    const former = this.#texts;
    this.#texts = Object.fromEntries(
      Object.entries(events ?? {}).map(([name, text]) => [
        name.toLowerCase().replace(/^(on|form\.)/, ''),
        text,
      ]),
    );
    const isNew = (name) => this.#texts[name] && this.#texts[name] !== former[name];

    if (isNew('beforeinit')) this.call('beforeinit', this.#control.config);
    for (const name of RENDER_EVENTS.filter(isNew)) afterLibraries(() => this.call(name));
    for (const name of Object.keys(this.#texts)) this.#listen(name);
  }

  call(name, ...values) {
    const text = this.#texts[name];
    if (text && !this.#control.destroyed)
      guarded(() => compileFunction(text)(this.#control.scriptObject, ...values));
  }

  #listen(name) {
    if (this.#listening.has(name)) return;
    this.#listening.add(name);
    const { element, input } = this.#control;
    if (name === 'resize') this.#watchSize(element);
    else if (DOM_EVENTS[name])
      (input ?? element).addEventListener(DOM_EVENTS[name], (event) => this.call(name, event));
  }

  #watchSize(element) {
    let known = [0, 0];
    const report = () => {
      const former = known;
      known = [element.offsetWidth, element.offsetHeight];
      if (String(known) !== String(former)) this.call('resize', ...known, ...former);
    };
    new ResizeObserver(() => afterLibraries(report)).observe(element);
  }
}
