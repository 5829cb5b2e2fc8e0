// Applies a reply: its changes, then its removals, then its commands.
import { showAlert } from './alert.js';
import { disconnect, send } from './connection.js';
import { guarded } from './dom.js';
import { afterLibraries } from './libraries.js';
import { showMessage } from './message_box.js';
import { evaluate } from './scripts.js';
import { Button, Label, Panel, ScrollBox } from './widgets/basic.js';
import { ComboBox } from './widgets/combo_box.js';
import { components } from './widgets/component.js';
import { DatePicker } from './widgets/date_picker.js';
import { Edit, Memo } from './widgets/edit.js';
import { Form, Frame, settleForms } from './widgets/form.js';
import { HtmlFrame, Picture, UrlFrame } from './widgets/media.js';
import { PageControl, TabSheet } from './widgets/page_control.js';
import { MenuItem, PopupMenu } from './widgets/popup_menu.js';
import { Timer } from './widgets/timer.js';
import { TreeMenu } from './widgets/tree_menu.js';

const WIDGETS = {
  button: Button,
  comboBox: ComboBox,
  datePicker: DatePicker,
  edit: Edit,
  form: Form,
  frame: Frame,
  htmlFrame: HtmlFrame,
  image: Picture,
  label: Label,
  memo: Memo,
  menuItem: MenuItem,
  pageControl: PageControl,
  panel: Panel,
  popupMenu: PopupMenu,
  scrollBox: ScrollBox,
  tabSheet: TabSheet,
  timer: Timer,
  treeMenu: TreeMenu,
  urlFrame: UrlFrame,
};

const COMMANDS = {
  script: (text) => afterLibraries(() => evaluate(text)),
  urgentScript: evaluate,
  message: showMessage,
  alert: showAlert,
  focus: (id) => components.get(id)?.focus(),
  scroll: ({ id, x, y }) => components.get(id)?.scrollTo(x, y),
  popup: ({ id, x, y }) => components.get(id)?.popUp(x, y),
  continue: () => send({ event: 'continue', first: true }),
  end: replacePage,
};

function replacePage(html) {
  disconnect();
  document.open();
  document.write(html);
  document.close();
}

export function applyReply({ changes = [], removed = [], commands = [] }) {
  const each = (list, action) => list.forEach((item) => guarded(() => action(item)));
  // In rounds, as a change may refer to a component further down the list.
  each(changes, (change) =>
    (components.get(change.id) ?? new WIDGETS[change.widget](change.id)).accept(change),
  );
  each(changes, (change) => components.get(change.id).draw(change));
  each(removed, (id) => components.get(id)?.destroy());
  guarded(settleForms);
  each(changes, (change) => components.get(change.id)?.drawn(change));
  each(commands, ([name, argument]) => COMMANDS[name](argument));
}
