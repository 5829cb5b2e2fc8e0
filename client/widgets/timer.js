import { isEnded } from '../connection.js';
import { isLeaving } from '../navigation.js';
import { Component } from './component.js';

export class Timer extends Component {
  #handle;

  draw(change) {
    if (!('interval' in change)) return;
    clearInterval(this.#handle);
    if (change.interval > 0) this.#handle = setInterval(() => this.#tick(), change.interval);
  }

  destroy() {
    clearInterval(this.#handle);
    super.destroy();
  }

  #tick() {
    if (isEnded()) return clearInterval(this.#handle);
    this.send('timer', { replaces: true, wanted: () => this.props.interval > 0 && !isLeaving() });
  }
}
