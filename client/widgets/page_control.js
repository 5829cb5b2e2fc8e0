import { button, create } from '../dom.js';
import { Control } from './control.js';

export class PageControl extends Control {
  #bar = create('div', 'x-tab-bar', { role: 'tablist' });

  constructor(id) {
    super(id, create('div', 'x-page-control x-container'));
    this.element.append(this.#bar);
  }

  drawn(change) {
    super.drawn(change);
    if ('tabBarHidden' in change) this.#bar.hidden = change.tabBarHidden;
    if ('activePage' in change) this.drawPages();
  }

  drawPages() {
    const sheets = this.children.filter((child) => child instanceof TabSheet);
    const tabs = sheets.map((sheet) => sheet.tab);
    // Putting the same tabs in again would take the focus from them.
    const isSame =
      tabs.length === this.#bar.children.length && tabs.every((tab, i) => tab === this.#bar.children[i]);
    if (!isSame) this.#bar.replaceChildren(...tabs);
    for (const sheet of sheets) sheet.setActive(sheet.id === this.props.activePage);
  }
}

export class TabSheet extends Control {
  #title = button('x-tab-title', { role: 'tab', onclick: () => this.send('activate') });
  #close = button(
    'x-tab-close',
    { 'aria-label': 'Close', hidden: true, onclick: () => this.send('close') },
    '×',
  );
  tab = create('div', 'x-tab', {}, this.#title, this.#close);

  constructor(id) {
    super(id, create('div', 'x-tab-sheet x-container', { role: 'tabpanel' }));
  }

  draw(change) {
    super.draw(change);
    if ('caption' in change) this.#title.innerHTML = change.caption;
    if ('closable' in change) this.#close.hidden = !change.closable;
    if ('tabHidden' in change) this.tab.hidden = change.tabHidden;
    if ('disabled' in change) this.#title.disabled = this.#close.disabled = change.disabled;
    if ('parent' in change) this.tab.remove();
  }

  drawn(change) {
    super.drawn(change);
    if ('parent' in change) this.parent?.drawPages?.();
  }

  destroy() {
    this.tab.remove();
    super.destroy();
  }

  setActive(active) {
    this.element.classList.toggle('x-inactive', !active);
    this.tab.classList.toggle('x-selected', active);
    this.#title.setAttribute('aria-selected', active);
  }
}
