// The browser runtime: boots the session, draws its replies and sends its events. See docs/protocol.md.
import { preloadAlerts } from './alert.js';
import { config } from './config.js';
import { connect, send } from './connection.js';
import { viewSize } from './dom.js';
import { watchKeys } from './keys.js';
import { afterLibraries, loadLibraries } from './libraries.js';
import { withLoadingScreen } from './load_mask.js';
import { teachMaskLibrary } from './mask_library.js';
import { applyReply } from './reply.js';
import { installScriptApi } from './script_api.js';
import { watchVirtualKeyboard } from './virtual_keyboard.js';
import { typedValues } from './widgets/edit.js';

function reportResizes(known) {
  const report = () => {
    const size = viewSize();
    if (size.width === known.width && size.height === known.height) return;
    known = size;
    send({ event: 'resize', params: size, replaces: true });
  };
  addEventListener('resize', report);
  report();
}

async function start() {
  if (config.noContextMenu) addEventListener('contextmenu', (event) => event.preventDefault());
  document.documentElement.classList.toggle('x-no-pull', Boolean(config.noPullToRefresh));
  installScriptApi();
  watchKeys();
  watchVirtualKeyboard();
  // Before any mask that a reply brings.
  afterLibraries(teachMaskLibrary);
  connect({ applyReply, typedValues });

  const size = viewSize();
  await withLoadingScreen(send({ event: 'boot', params: size }));
  document.documentElement.toggleAttribute('data-booted', true);
  reportResizes(size);
  await loadLibraries(preloadAlerts);
}

start();
