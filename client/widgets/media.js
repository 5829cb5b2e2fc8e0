// Controls that show a picture, HTML or another page.
import { create } from '../dom.js';
import { afterLibraries } from '../libraries.js';
import { reviveScripts } from '../scripts.js';
import { Control } from './control.js';

export class Picture extends Control {
  #image = create('img', '', { alt: '', draggable: false, hidden: true });

  constructor(id) {
    super(id, create('div', 'x-image'));
    this.element.append(this.#image);
  }

  draw(change) {
    super.draw(change);
    for (const option of ['stretch', 'proportional', 'center']) {
      if (option in change) this.element.classList.toggle(`x-${option}`, change[option]);
    }
    if (!('url' in change)) return;
    this.#image.hidden = !change.url;
    if (change.url) this.#image.src = change.url;
  }
}

export class HtmlFrame extends Control {
  constructor(id) {
    super(id, create('div', 'x-html-frame'));
  }

  drawn(change) {
    // Not in draw(): the scripts may look for anything that the same reply brings.
    if ('html' in change) this.setHtml(change.html);
    super.drawn(change);
  }

  setHtml(html) {
    super.setHtml(html);
    const scripts = this.content.querySelectorAll('script');
    if (scripts.length) afterLibraries(() => reviveScripts(scripts));
  }
}

export class UrlFrame extends Control {
  #frame = null;

  constructor(id) {
    super(id, create('div', 'x-url-frame'));
  }

  draw(change) {
    super.draw(change);
    if (!('url' in change)) return;
    // A new element, as a new address in the old one would add a step to the browser's history.
    this.#frame?.remove();
    if (!change.url) return;
    this.#frame = create('iframe', '', { src: change.url, title: this.props.name ?? '' });
    this.element.prepend(this.#frame);
  }
}
