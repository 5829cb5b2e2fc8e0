import { button, create } from '../dom.js';
import { touches } from './component.js';
import { Control } from './control.js';

export class TreeMenu extends Control {
  // By node id: whether it is open, and what the server last said of that. The user's choice holds until the
  // server says something else.
  #folds = new Map();

  constructor(id) {
    super(id, create('nav', 'x-treelist x-treelist-nav x-scrolls'));
  }

  draw(change) {
    super.draw(change);
    if ('nodes' in change) this.#takeFolds();
    if (touches(change, 'nodes', 'selected')) this.#drawTree();
  }

  // Only a click on a node counts.
  clicked() {}

  get #nodes() {
    return this.props.nodes ?? [];
  }

  #takeFolds() {
    this.#folds = new Map(
      this.#nodes.map(({ id, expanded = false }) => {
        const former = this.#folds.get(id);
        return [id, former?.expanded === expanded ? former : { expanded, open: expanded }];
      }),
    );
  }

  #drawTree() {
    const focused = this.element.querySelector(':focus')?.dataset.node;
    this.element.replaceChildren(this.#list(undefined, 0));
    this.element.querySelector(`[data-node="${focused}"]`)?.focus();
  }

  #list(parent, depth) {
    const nodes = this.#nodes.filter((node) => node.parent === parent);
    return create('ul', '', {}, ...nodes.map((node) => this.#item(node, depth)));
  }

  // The children of a hidden node stand in its place.
  #item(node, depth) {
    const children = this.#list(node.id, node.hidden ? depth : depth + 1);
    if (node.hidden) return create('li', '', {}, children);
    const isGroup = children.querySelector('button') !== null;
    children.hidden = !this.#folds.get(node.id).open;
    return create('li', 'x-treelist-item', {}, this.#row(node, depth, isGroup), children);
  }

  #row(node, depth, isGroup) {
    const fold = this.#folds.get(node.id);
    const onclick = () => {
      fold.open = !fold.open;
      if (isGroup) this.#drawTree();
      this.send('click', { params: { node: node.id } });
    };
    const row = button(
      'x-treelist-row',
      { 'data-node': node.id, disabled: Boolean(node.disabled), onclick },
      create('span', 'x-treelist-item-text', { innerHTML: node.html }),
    );
    row.style.setProperty('--depth', depth);
    row.classList.toggle('x-selected', node.id === this.props.selected);
    if (isGroup) {
      row.setAttribute('aria-expanded', fold.open);
      row.append(create('span', 'x-treelist-item-expander'));
    }
    return row;
  }
}
