// The browser's half of a server component.
import { send } from '../connection.js';
import { maskUntil } from '../load_mask.js';
import { staying } from '../navigation.js';
import { scriptObject } from '../script_api.js';

export const components = new Map();

export const touches = (change, ...keys) => keys.some((key) => key in change);

export class Component {
  // As the server last described them; one that it has never sent is undefined.
  props = {};
  scriptObject = scriptObject(this);
  #published = null;

  constructor(id) {
    this.id = id;
    this.jsName = `O${id}`;
    components.set(id, this);
    window[this.jsName] = this.scriptObject;
  }

  get owner() {
    return components.get(this.props.owner);
  }

  get path() {
    const segment = this.props.name || `#${this.id}`;
    return this.owner ? `${this.owner.path}.${segment}` : segment;
  }

  get destroyed() {
    return !components.has(this.id);
  }

  // An event that is still waiting when its component goes must not reach a later one of the same name.
  send(event, { wanted = () => true, ...options } = {}) {
    const { screenMask } = this.props;
    const stillWanted = () => !this.destroyed && wanted();
    const answered = send({ target: this.path, event, ...options, wanted: stillWanted });
    // The wait is not over while the reply is taking the browser elsewhere.
    if (typeof screenMask === 'string') maskUntil(answered.then(staying), screenMask);
    return answered;
  }

  accept(change) {
    Object.assign(this.props, change);
  }

  // Shows a change. All components of the reply have accepted theirs.
  draw(_change) {}

  // All components of the reply are in place, and the removed ones gone.
  drawn(change) {
    if (touches(change, 'name', 'owner')) this.#publish();
  }

  destroy() {
    this.#withdraw();
    components.delete(this.id);
    delete window[this.jsName];
  }

  // Where scripts find it by name, as in MainForm.htmlFrame.
  get scopes() {
    return this.owner ? [this.owner.scriptObject] : [];
  }

  #publish() {
    this.#withdraw();
    const { name } = this.props;
    const scopes = name ? this.scopes.filter((scope) => !Object.keys(scope).includes(name)) : [];
    for (const scope of scopes) scope[name] = this.scriptObject;
    this.#published = { name, scopes };
  }

  #withdraw() {
    for (const scope of this.#published?.scopes ?? []) delete scope[this.#published.name];
  }
}
