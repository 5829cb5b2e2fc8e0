// Scrolls the boxes around a glided control so that it shows with what it stands beside, and puts them back
// once it is hidden. A box scrolls only along an axis along which its user can scroll it.
import { scrollsAlong } from './view_area.js';

const AXES = [
  {
    overflow: 'overflowX',
    position: 'scrollLeft',
    start: 'left',
    end: 'right',
    border: 'clientLeft',
    size: 'clientWidth',
  },
  {
    overflow: 'overflowY',
    position: 'scrollTop',
    start: 'top',
    end: 'bottom',
    border: 'clientTop',
    size: 'clientHeight',
  },
];

// For each glided element, the boxes scrolled to show it: by axis, where the user left the box and where the
// glide put it.
const scrolledFor = new Map();

const clamp = (value, [low, high]) => Math.min(Math.max(value, low), high);

// The stretch of the axis that the elements cover together.
function span(elements, axis) {
  const boxes = elements.map((element) => element.getBoundingClientRect());
  return [Math.min(...boxes.map((box) => box[axis.start])), Math.max(...boxes.map((box) => box[axis.end]))];
}

// How far the box scrolls along the axis, as little as it can: the first element comes into view, and all
// the others with it as far as they fit, `margin` inside the box's edges.
function distance(box, axis, [first, ...others], margin) {
  const edge = box.getBoundingClientRect()[axis.start] + box[axis.border];
  const [from, to] = [edge + margin, edge + box[axis.size] - margin];
  // The distances that bring the stretch within the box, or fill the box with it when it is the larger.
  const fitting = ([start, end]) => [Math.min(start - from, end - to), Math.max(start - from, end - to)];
  return clamp(clamp(0, fitting(span([first, ...others], axis))), fitting(span([first], axis)));
}

function scrollBy(box, axis, distanceToGo, scrolled) {
  const axes = scrolled.get(box) ?? {};
  const { position } = axis;
  // Anything else that has scrolled the box since left it where its user wants it.
  if (axes[position]?.put !== box[position]) axes[position] = { user: box[position] };
  box[position] += distanceToGo;
  axes[position].put = box[position];
  scrolled.set(box, axes);
}

// `elements` are those beside which `glided` stands, the one to show first first, and `glided` itself.
// Elements that are not drawn count for nothing.
export function bringIntoView(glided, elements, margin) {
  const [first, ...others] = elements.filter((element) => element.getClientRects().length);
  if (!first) return;
  const scrolled = scrolledFor.get(glided) ?? new Map();
  scrolledFor.set(glided, scrolled);
  for (let box = first.parentElement; box && box !== document.documentElement; box = box.parentElement) {
    const style = getComputedStyle(box);
    const inside = others.filter((element) => box.contains(element));
    for (const axis of AXES) {
      if (!scrollsAlong(style, axis.overflow)) continue;
      const distanceToGo = distance(box, axis, [first, ...inside], margin);
      if (distanceToGo) scrollBy(box, axis, distanceToGo, scrolled);
    }
  }
}

// The boxes scrolled for glided elements inside `hidden` go back where their users left them, unless
// something has scrolled them since.
export function putBackScrolls(hidden) {
  for (const [glided, scrolled] of scrolledFor) {
    if (!hidden.contains(glided)) continue;
    for (const [box, axes] of scrolled) {
      for (const [position, { user, put }] of Object.entries(axes)) {
        if (box[position] === put) box[position] = user;
      }
    }
    scrolledFor.delete(glided);
  }
}
