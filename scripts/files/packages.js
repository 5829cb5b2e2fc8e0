// What the served folder takes from npm packages: for each package, its folder there, and which of its files
// or folders go into it under which name. A package's licence file goes along.

// Files of one folder that keep their names.
const kept = (folder, ...names) => Object.fromEntries(names.map((name) => [name, `${folder}/${name}`]));

const GSAP_FILES = [
  'gsap',
  'CSSRulePlugin',
  'Draggable',
  'EaselPlugin',
  'EasePack',
  'MotionPathPlugin',
  'PixiPlugin',
  'ScrollToPlugin',
  'ScrollTrigger',
  'TextPlugin',
].map((name) => `${name}.min.js`);

const ICON_FONTS = ['fa-brands-400', 'fa-regular-400', 'fa-solid-900'].map((name) => `${name}.woff2`);

export const PACKAGES = [
  [
    'angular-virtual-keyboard',
    'js/virtual-keyboard',
    kept('vki', 'keyboard.js', 'keyboard.css', 'keyboard.png'),
  ],
  ['flag-icons', 'css/flags', { 'flags.css': 'css/flag-icons.min.css', '.': 'flags' }],
  [
    'egalink-toasty.js',
    'js/toasty/dist',
    {
      'toasty.js': 'dist/toasty.min.js',
      'toasty.css': 'dist/toasty.min.css',
      sounds: 'dist/sounds',
    },
  ],
  ['@popperjs/core', 'js/popper', kept('dist/umd', 'popper.min.js')],
  ['bootstrap', 'bootstrap-5.2.2/dist', kept('dist', 'css/bootstrap.min.css', 'js/bootstrap.min.js')],
  ['jquery', 'js/jquery-3.6.1', { 'jquery-3.6.1.min.js': 'dist/jquery.min.js' }],
  ['jquery-ui-dist', 'js/jquery-ui-1.13.2', kept('.', 'jquery-ui.min.css', 'jquery-ui.min.js', 'images')],
  ['inputmask', 'js/jquery-inputmask', kept('dist', 'jquery.inputmask.min.js')],
  ['jquery-mask-plugin', 'js/jquery-inputmask', kept('dist', 'jquery.mask.min.js')],
  ['autonumeric', 'js/autoNumeric', { 'autoNumeric-1.9.35.js': 'autonumeric.js' }],
  ['justgage', 'js/tarefas', kept('.', 'raphael-2.1.4.min.js', 'justgage.js')],
  ['chart.js', 'js/chart-js/dist', kept('dist', 'Chart.min.css', 'Chart.min.js')],
  [
    'apexcharts',
    'js/chart-apex/dist',
    {
      'apexcharts.css': 'dist/apexcharts.css',
      'apexcharts.js': 'dist/apexcharts.min.js',
    },
  ],
  ['gsap', 'js/gsap', kept('dist', ...GSAP_FILES)],
  ['jsqr', 'js/zk_webcam', kept('dist', 'jsQR.js')],

  // The browser runtime's own.
  ['sweetalert2', 'client/sweetalert2', kept('dist', 'sweetalert2.all.min.js')],
  ['@fortawesome/fontawesome-free', 'client/fontawesome', kept('.', 'css/all.min.css')],
  ['@fortawesome/fontawesome-free', 'client/fontawesome/webfonts', kept('webfonts', ...ICON_FONTS)],
  [
    'vazirmatn',
    'fonts',
    {
      'B-NAZANIN.ttf': 'fonts/ttf/Vazirmatn-Regular.ttf',
      'webfonts/BNazanin.woff2': 'fonts/webfonts/Vazirmatn-Regular.woff2',
      'webfonts/BNazanin-Bold.woff2': 'fonts/webfonts/Vazirmatn-Bold.woff2',
    },
  ],
];
