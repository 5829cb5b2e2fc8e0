// The objects that the server's scripts and client events work with.
import { guarded, viewSize, words } from './dom.js';
import { setTooltip } from './tooltip.js';

const componentOf = new WeakMap();

class ScriptElement {
  constructor(dom) {
    this.dom = dom;
  }

  set(attributes) {
    for (const [name, value] of Object.entries(attributes)) this.dom.setAttribute(name, value);
  }

  // With `delegate`, the handlers hear the elements of that selector, wherever they are in the page.
  on({ delegate, ...handlers }) {
    for (const [type, handler] of Object.entries(handlers)) {
      (delegate ? document : this.dom).addEventListener(type, (event) => {
        if (this.dom.isConnected && (!delegate || event.target.closest(delegate)))
          guarded(() => handler(event));
      });
    }
  }

  getViewSize() {
    return this.dom === document.body
      ? viewSize()
      : { width: this.dom.clientWidth, height: this.dom.clientHeight };
  }
}

// A component as scripts see it. Those that it owns are added as members, by name.
export function scriptObject(component) {
  const object = {
    get width() {
      return component.element.offsetWidth;
    },
    get height() {
      return component.element.offsetHeight;
    },
    get window() {
      return object;
    },
    get inputEl() {
      return component.input && new ScriptElement(component.input);
    },
    get bodyEl() {
      return new ScriptElement(component.element);
    },
    getEl: () => object.bodyEl,
    getInputId: () => component.input?.id,
    addCls: (classes) => component.element.classList.add(...words(classes)),
    addBodyCls: (classes) => object.addCls(classes),
    removeCls: (classes) => component.element.classList.remove(...words(classes)),
    update: (html) => component.setHtml(html),
    focus: () => component.focus(),
    fireEvent: (name) => component.fire(name),
    setPosition: (left, top) => component.moveTo(left, top),
    animate: ({ duration, to }) => component.glide(to, duration),
  };
  componentOf.set(object, component);
  return object;
}

function ajaxRequest(object, event, pairs = []) {
  const params = Object.fromEntries(pairs.map((pair) => /^([^=]*)=?(.*)$/s.exec(pair).slice(1)));
  componentOf.get(object).send(event, { params });
}

const Ext = {
  // Tooltips need no setting up.
  QuickTips: { init() {} },
  getBody: () => new ScriptElement(document.body),
  create(className, options) {
    if (className !== 'Ext.tip.ToolTip') throw new Error(`Ext.create does not know ${className}`);
    setTooltip(options.target.dom, options);
  },
};

export function installScriptApi() {
  Object.assign(window, { ajaxRequest, Ext });
}
