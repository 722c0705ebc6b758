// Starts the game in this page: one tab only, the saved folder from IndexedDB, then the game's own
// code with its canvas, input, music and live region. A scripted launch (the tests' driver) passes
// the executable's options and gets the exit code and the output back.
import { holdOneTab, OTHER_TAB_MESSAGE } from './one_tab.js';
import { SavedFolder, DATA_FOLDER } from './saves.js';
import { CanvasPainter } from './painter.js';
import { MusicPlayer } from './audio.js';
import { LiveRegion, NoticeRegion } from './live_region.js';
import { connectInput } from './input.js';
import { ControlLayer } from './accessible_controls.js';
import { BackButton } from './history.js';
import { watchTurning, TURN_REQUEST } from './turn_phone.js';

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
  // Compiled while it arrives, not once the loader has been fetched and the lock held.
  const compiled = compileGame('yedisoru.wasm');
  compiled.catch(() => {}); // a failure is reported when the game asks for it
  // The game asks Intl for its number format first thing; the browser's first Intl call readies its
  // locale data (some 10 ms), which fits in the wait here and not in the game's start.
  warmNumberFormat();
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
    notice: (text) => page.notices && page.notices.say(text),
    controls: null,
    back: null,
    setControls: (json, hasBack) => {
      if (page.controls) page.controls.set(JSON.parse(json));
      if (page.back) page.back.setHasBack(hasBack);
    },
    canvasSize: () => (canvas ? [canvas.width, canvas.height] : [0, 0]),
    saveNow: () => folder && folder.sync(),
    // The game's quit button: a page cannot close itself, so the game starts again from its start
    // screen, with the saves as the game left them.
    ended: async () => {
      if (folder) {
        folder.sync();
        // A reload would lose what could not be written: the player is told, and the page stays.
        if (!(await folder.settled())) {
          showMessage('Oyun kapandı, ama son kayıtlar bu tarayıcıya yazılamadı (depolama alanı dolu olabilir).');
          return;
        }
      }
      location.reload();
    },
  };
  let wasmFailed;
  const failedWasm = new Promise((_, reject) => (wasmFailed = reject));
  const module = {
    arguments: ['--data-dir', DATA_FOLDER, ...(options.args || [])],
    instantiateWasm: (imports, done) => {
      compiled
        .then((m) => WebAssembly.instantiate(m, imports))
        .then((instance) => done(instance), wasmFailed);
      return {};
    },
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
      // The page's picture of the preloader gives way once the game's own frame is whole.
      page.painter.onFirstComplete = () => {
        const snapshot = document.getElementById('onizleme');
        if (snapshot) snapshot.remove();
      };
      page.music = new MusicPlayer(readFile);
      fitCanvas(canvas);
      const key = (code, shift, repeat) =>
        withString(module, code, (p) => module._ys_web_key(p, shift ? 1 : 0, repeat ? 1 : 0)) !== 0;
      page.controls = new ControlLayer(canvas, (index) => module._ys_web_press(index));
      page.notices = new NoticeRegion();
      page.back = new BackButton(() => key('Escape', false, false));
      connectInput(
        [canvas, page.controls.element],
        canvas,
        { pointer: (kind, x, y) => module._ys_web_pointer(kind, x, y), key },
        () => page.music.unlock(),
      );
      watchTurning((sideways) => {
        module._ys_web_hold(sideways ? 1 : 0);
        page.music.hold(sideways);
        page.controls.setInert(sideways);
        if (sideways) page.notices.say(TURN_REQUEST);
      });
    };
  }
  // For the page's tests and benchmark: what is painted, heard and saved.
  window.yedisoruPage = page;
  await Promise.race([createYediSoru(module), failedWasm]);
  return { started: true, exitCode, page, module };
}

// A host that serves the .wasm without its MIME type (application/wasm) refuses the streaming
// compile; the bytes are compiled as a whole then.
function compileGame(file) {
  const whole = () => fetch(file).then((r) => {
    if (!r.ok) throw new Error(file + ': ' + r.status);
    return r.arrayBuffer();
  }).then((bytes) => WebAssembly.compile(bytes));
  if (!WebAssembly.compileStreaming) return whole();
  return WebAssembly.compileStreaming(fetch(file)).catch(whole);
}

function warmNumberFormat() {
  try {
    const tag = (navigator.languages && navigator.languages[0]) || navigator.language || 'tr-TR';
    Intl.NumberFormat.supportedLocalesOf([tag]);
    new Intl.NumberFormat(tag, { useGrouping: true }).formatToParts(1234);
  } catch (e) {
    // Only a head start: the game asks again and handles what it gets.
  }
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
