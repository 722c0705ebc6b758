// Starts the game in this page: one tab only, the saved folder from IndexedDB, then the game's own
// code with its canvas, input, music and live region. A scripted launch (the tests' driver) passes
// the executable's options and gets the exit code and the output back.
import { holdOneTab, OTHER_TAB_MESSAGE } from './one_tab.js';
import { SavedFolder, DATA_FOLDER } from './saves.js';
import { CanvasPainter } from './painter.js';
import { MusicPlayer } from './audio.js';
import { LiveRegion } from './live_region.js';
import { connectInput } from './input.js';

export function showMessage(text) {
  const box = document.getElementById('mesaj');
  if (!box) return;
  box.textContent = text;
  box.hidden = false;
}

// options: args (more options of the executable), canvas and live (elements, or none for a headless
// run), prepare(FS) (before the game starts, after the saves are loaded), print/printErr (lines).
// Resolves to {started, exitCode, page} once the game has started (a window) or ended (a script).
export async function launch(options = {}) {
  // The game's code and its packaged files are on their way while the lock is asked for: they are
  // the longest part of the wait for the first frame, and fetching them writes nothing.
  const code = import('./yedisoru.js');
  const packaged = fetch('yedisoru.data')
    .then((r) => (r.ok ? r.arrayBuffer() : null))
    .catch(() => null);
  if (!(await holdOneTab())) {
    showMessage(OTHER_TAB_MESSAGE);
    return { started: false };
  }
  const { default: createYediSoru } = await code;
  const files = await packaged;
  const lines = []; // the game's recent output, for the page's tests
  const keep = (line) => {
    lines.push(line);
    if (lines.length > 1000) lines.splice(0, 500);
  };
  const print = (line) => { keep(line); (options.print || console.log)(line); };
  const printErr = (line) => { keep(line); (options.printErr || console.error)(line); };
  let folder = null;
  let ended = null;
  const exitCode = new Promise((resolve) => (ended = resolve));
  const canvas = options.canvas || null;
  const page = {
    log: lines,
    painter: null,
    music: null,
    live: new LiveRegion(options.live || null),
    folder: null,
    // Called by the game's web front end.
    paint: (json) => page.painter && page.painter.paint(JSON.parse(json)),
    setMusic: (file, paused) => page.music && page.music.set(file, paused),
    playSound: (file) => page.music && page.music.playOnce(file),
    announce: (text) => page.live.say(text),
    canvasSize: () => (canvas ? [canvas.width, canvas.height] : [0, 0]),
    saveNow: () => folder && folder.sync(),
    ended: () => {
      if (folder) folder.sync();
      showMessage('Oyun kapandı. Yeniden oynamak için sayfayı yenileyin.');
    },
  };
  const module = {
    arguments: ['--data-dir', DATA_FOLDER, ...(options.args || [])],
    print,
    printErr,
    onExit: (code) => ended(code),
    ysPage: page,
    // The packaged files fetched above; without them the game's loader fetches them itself.
    getPreloadedPackage: files ? () => files : undefined,
    preRun: [
      (m) => {
        const FS = m.FS;
        folder = new SavedFolder(FS, printErr);
        page.folder = folder;
        m.addRunDependency('kayitlar');
        folder
          .load()
          .then(async () => {
            if (options.prepare) await options.prepare(FS, DATA_FOLDER);
            folder.watchWrites();
            m.removeRunDependency('kayitlar');
          })
          .catch((e) => {
            printErr(String(e.message || e));
            showMessage('Kayıtlar okunamadı: ' + (e.message || e));
          });
      },
    ],
  };
  if (canvas) {
    module.onRuntimeInitialized = () => {
      const readFile = (file) => module.FS.readFile(file);
      page.painter = new CanvasPainter(canvas, readFile);
      page.music = new MusicPlayer(readFile);
      fitCanvas(canvas);
      connectInput(
        canvas,
        {
          pointer: (kind, x, y) => module._ys_web_pointer(kind, x, y),
          key: (code, shift, repeat) =>
            withString(module, code, (p) => module._ys_web_key(p, shift ? 1 : 0, repeat ? 1 : 0)) !== 0,
        },
        () => page.music.unlock(),
      );
    };
  }
  // For the page's tests and benchmark: what is painted, heard and saved.
  window.yedisoruPage = page;
  await createYediSoru(module);
  return { started: true, exitCode, page, module };
}

function withString(module, text, fn) {
  const size = module.lengthBytesUTF8(text) + 1;
  const p = module._malloc(size);
  try {
    module.stringToUTF8(text, p, size);
    return fn(p);
  } finally {
    module._free(p);
  }
}

// The canvas has as many pixels as the screen shows at its density; the game letterboxes its
// portrait layout into them and repaints when they change (a resize or a rotation).
export function fitCanvas(canvas) {
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
  };
  fit();
  addEventListener('resize', fit);
  addEventListener('orientationchange', fit);
  const watchRatio = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      'change',
      () => {
        fit();
        watchRatio();
      },
      { once: true },
    );
  };
  watchRatio();
}
