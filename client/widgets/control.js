// What all drawn components share: parent, box, state, font, classes and clicks.
import { bringIntoView, putBackScrolls } from '../bring_into_view.js';
import { create, px, tabStops, viewSize, words } from '../dom.js';
import { replaceMarkup } from '../markup.js';
import { childOrigin, heldWithin, visibleArea } from '../view_area.js';
import { hideTooltip } from '../tooltip.js';
import { ClientEvents } from './client_events.js';
import { Component, components, touches } from './component.js';

const FONT_STYLES = { bold: 1, italic: 2, underline: 4, 'line-through': 8 };
// The style sheet makes --x the left or the right, by the parent's direction.
const BOX_STYLES = ['--x', 'top', 'width', 'height'];
// Between a glided control and the edges of the boxes that scroll it into view, and the far edge of what
// can be seen.
const VIEW_MARGIN = 10;

const controlOf = new WeakMap();
// Controls without a parent wait here, where scripts can still find their elements.
const parking = document.body.appendChild(create('div', '', { hidden: true }));

export class Control extends Component {
  // What a "beforeInit" client event may set.
  config = {};
  events = new ClientEvents(this);
  #box = [];
  #classes = [];

  constructor(id, element) {
    super(id);
    this.element = element;
    element.id = `${this.jsName}_id`;
    element.classList.add('x-control');
    element.addEventListener('click', (event) => this.#ownsClick(event) && this.clicked(event));
    controlOf.set(element, this);
  }

  get parent() {
    return components.get(this.props.parent);
  }

  get children() {
    return [...this.element.children].map((child) => controlOf.get(child)).filter(Boolean);
  }

  get isRtl() {
    return this.element.closest('.x-rtl') !== null;
  }

  // The element that takes the focus and the colours.
  get face() {
    return this.element;
  }

  draw(change) {
    const { element, props } = this;
    if (touches(change, 'widget', 'parent')) this.attach();
    if ('name' in change) element.dataset.name = props.name;
    if ('box' in change) this.place(props.box);
    if ('hidden' in change) this.#drawHidden();
    if ('disabled' in change) this.drawDisabled();
    if ('skipTab' in change) this.face.tabIndex = props.skipTab ? -1 : 0;
    if ('clickable' in change) element.classList.toggle('x-clickable', props.clickable);
    if ('textAlign' in change) element.style.textAlign = props.textAlign;
    if (touches(change, 'color', 'opaque')) this.drawColor();
    if ('fontColor' in change) this.face.style.color = props.fontColor;
    if (touches(change, 'fontName', 'fontHeight', 'fontStyle')) this.#drawFont();
    if ('classes' in change) this.#drawClasses();
    if ('rtl' in change) element.classList.toggle('x-rtl', props.rtl);
    if ('autoScroll' in change) element.classList.toggle('x-scrolls', props.autoScroll);
  }

  drawn(change) {
    super.drawn(change);
    if ('events' in change) this.events.set(change.events);
  }

  destroy() {
    // First, so that the blur of a focused edit raises no client event.
    super.destroy();
    if (this.element.matches(':hover')) hideTooltip();
    putBackScrolls(this.element);
    this.element.remove();
  }

  // Siblings lie in the order of their ids, which is also the order of the Tab key.
  attach() {
    const { parent, element } = this;
    // While a reply turns a child into its parent's parent, the old nesting still stands.
    if (parent && element.contains(parent.element)) parent.attach();
    const next = parent?.children.find((sibling) => sibling.id > this.id);
    (parent?.element ?? parking).insertBefore(element, next?.element ?? null);
  }

  // Only what has changed is written, so a resize leaves an animated top where it is.
  place(box) {
    box.forEach((value, index) => {
      if (value !== this.#box[index]) this.element.style.setProperty(BOX_STYLES[index], px(value));
    });
    this.#box = box;
  }

  moveTo(left, top) {
    this.place([left, top, ...this.#box.slice(2)]);
  }

  // To a point of the window as the server lays the page out, whose x counts from the same side as the
  // control's left. Where the page is scrolled now, the content scrolls as little as it must to show the
  // controls that this one is shown beside and then this one there, and what no scroll can show is held
  // within what can be seen.
  glide({ x, y, opacity }, duration) {
    const { element } = this;
    const fromRight = Boolean(this.parent?.isRtl);
    const side = fromRight ? 'right' : 'left';
    const look = () => {
      const style = getComputedStyle(element);
      return { [side]: style[side], top: style.top, opacity: style.opacity };
    };
    const from = look();
    // An earlier glide still under way would stand where the scroll below measures.
    for (const animation of element.getAnimations()) animation.cancel();
    const { laidOut } = childOrigin(element.parentElement, fromRight);
    const [left, top] = this.#box;
    this.moveTo(x === undefined ? left : x - laidOut.x, y === undefined ? top : y - laidOut.y);
    const beside = (this.props.shownBeside ?? []).map((id) => components.get(id)?.element);
    bringIntoView(element, [...beside.filter(Boolean), element], VIEW_MARGIN);
    this.#holdInView(fromRight);
    if (opacity !== undefined) element.style.opacity = opacity;
    element.animate([from, look()], { duration, easing: 'ease-in-out' });
  }

  #holdInView(fromRight) {
    const { element } = this;
    const { live } = childOrigin(element.parentElement, fromRight);
    const area = visibleArea(element.parentElement);
    const width = viewSize().width;
    const [nearX, farX] = fromRight ? [width - area.right, width - area.left] : [area.left, area.right];
    const held = (start, length, origin, near, far) =>
      heldWithin(origin + start, length, near, far, VIEW_MARGIN) - origin;
    const [left, top] = this.#box;
    this.moveTo(
      held(left, element.offsetWidth, live.x, nearX, farX),
      held(top, element.offsetHeight, live.y, area.top, area.bottom),
    );
  }

  // Boxes scrolled to show what glided inside it go back.
  #drawHidden() {
    this.element.hidden = this.props.hidden;
    if (this.props.hidden) putBackScrolls(this.element);
  }

  drawDisabled() {
    this.element.classList.toggle('x-disabled', Boolean(this.props.disabled));
    this.element.toggleAttribute('inert', Boolean(this.props.disabled));
  }

  drawColor() {
    this.face.style.backgroundColor = this.props.color ?? '';
  }

  // HTML behind the children.
  setHtml(html) {
    this.content ??= this.element.insertBefore(create('div', 'x-content'), this.element.firstChild);
    replaceMarkup(this.content, html);
  }

  // A control shown beside others is brought into view with them by its glide, and not by the focus.
  focus() {
    if (this.face.tabIndex < 0 && !this.props.skipTab) this.face.tabIndex = -1;
    this.face.focus({ preventScroll: Boolean(this.props.shownBeside?.length) });
  }

  focusFirstInput() {
    const input = tabStops(this.element).find((stop) =>
      stop.matches('input:read-write, textarea:read-write'),
    );
    (input ?? this).focus();
  }

  fire(name) {
    this.events.call(name);
  }

  clicked(_event) {
    if (this.props.clickable) this.send('click');
  }

  // A click belongs to the innermost control that has a use for it.
  #ownsClick({ target }) {
    const taker = target.closest('.x-clickable, .x-field, .x-button, .x-treelist');
    return taker === this.element;
  }

  #drawFont() {
    const { fontName, fontHeight, fontStyle } = this.props;
    const has = (style) => (fontStyle & FONT_STYLES[style] ? style : '');
    Object.assign(this.element.style, {
      fontFamily: fontName ? `${JSON.stringify(fontName)}, var(--x-font)` : '',
      fontSize: fontHeight ? px(Math.abs(fontHeight)) : '',
      fontWeight: has('bold'),
      fontStyle: has('italic'),
      textDecoration: `${has('underline')} ${has('line-through')}`.trim(),
    });
  }

  // Classes that scripts have added stay.
  #drawClasses() {
    const classes = words(this.props.classes);
    this.element.classList.remove(...this.#classes.filter((name) => !classes.includes(name)));
    this.element.classList.add(...classes);
    this.#classes = classes;
  }
}
