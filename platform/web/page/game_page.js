// Starts the game in this page: one tab only, the saved folder from IndexedDB, then the game's own
// code with its canvas, input, music and live region. A scripted launch (the tests' driver) passes
// the executable's options and gets the exit code and the output back.
import { holdOneTab, OTHER_TAB_MESSAGE } from './one_tab.js';
import { SavedFolder, DATA_FOLDER, openSavesEarly } from './saves.js';
import { CanvasPainter } from './painter.js';
import { MusicPlayer } from './audio.js';
import { LiveRegion, NoticeRegion } from './live_region.js';
import { connectInput } from './input.js';
import { ControlLayer } from './accessible_controls.js';
import { BackButton } from './history.js';
import { watchTurning, TURN_REQUEST } from './turn_phone.js';
import {
  Arrivals, bytesOfPacked, compilePacked, fetchLaterFiles, hasCome, importPacked, isMusic, isSmall, reserveLaterFiles,
  untilOfflineCopy,
} from './loader.js';
import { LoadingBar } from './loading_bar.js';
import { askNumberGroups, playerLocaleTags } from './number_groups.js';

export function showMessage(text) {
  const box = document.getElementById('mesaj');
  if (!box) return;
  box.textContent = text;
  box.hidden = false;
}

// options: args (more options of the executable), canvas and live (elements, or none for a headless
// run), prepare(FS) (before the game starts, after the saves are loaded), print/printErr (lines),
// keepForOffline() (once the first screen and its taps' sounds have come; the promise of the offline
// copy's registration, which then brings the music).
// Resolves to {started, exitCode, page} once the game has started (a window) or ended (a script).
export async function launch(options = {}) {
  // The game's code and its packaged files are on their way while the lock is asked for: they are
  // the longest part of the wait for the first frame, and fetching them writes nothing.
  const arrivals = new Arrivals();
  const bar = options.canvas ? new LoadingBar(arrivals) : null;
  const code = importPacked('yedisoru.js', arrivals);
  const packaged = bytesOfPacked('yedisoru.data', arrivals);
  packaged.catch(() => {}); // a failure is reported where the files are awaited
  // Compiled while it arrives, not once the loader has been fetched and the lock held.
  const compiled = compilePacked('yedisoru.wasm', arrivals);
  compiled.catch(() => {}); // a failure is reported when the game asks for it
  // The game's number format, asked of the browser in a worker while the rest comes (number_groups.js).
  const numberGroups = askNumberGroups(playerLocaleTags());
  // The canvas at its size, its pixels made while the game's files come, not in its first paint.
  if (options.canvas) {
    fitCanvas(options.canvas);
    setTimeout(() => CanvasPainter.readyCanvas(options.canvas), 0);
  }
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
  // The game's log is kept here, as the desktop keeps it when no script reads it. A player's console
  // gets it only when the address asks (?log): its lines are no errors, and one of them names the
  // right answer.
  const toConsole = new URLSearchParams(location.search).has('log') ? console.log : () => {};
  const print = (line) => { keep(line); (options.print || toConsole)(line); };
  const printErr = (line) => { keep(line); (options.printErr || toConsole)(line); };
  let folder = null;
  let ended = null;
  const exitCode = new Promise((resolve) => (ended = resolve));
  const canvas = options.canvas || null;
  let startedPlaying;
  const playing = new Promise((resolve) => (startedPlaying = resolve));
  const page = {
    log: lines,
    painter: null,
    music: null,
    live: new LiveRegion(options.live || null),
    folder: null,
    // Called by the game's web front end.
    paint: (json) => {
      if (page.painter) page.painter.paint(JSON.parse(json));
      startedPlaying();
    },
    // Sprites a shown screen holds one step away, decoded before a frame draws them.
    expect: (json) => page.painter && page.painter.expect(JSON.parse(json)),
    // Once the game has started (its start handlers have run and its first frame is painted): its
    // start runs over several tasks after launch() returns.
    playing,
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
  let savesOpened = Promise.resolve(); // IndexedDB's connection, asked for once the runtime's script has run
  let laterArrived;
  const later = new Promise((resolve) => (laterArrived = resolve));
  let wasmFailed;
  const failedWasm = new Promise((_, reject) => (wasmFailed = reject));
  const module = {
    arguments: ['--data-dir', DATA_FOLDER, ...(options.args || [])],
    // main runs in a task after the one that readies the runtime, not in it (see postRun).
    noInitialRun: true,
    instantiateWasm: (imports, done) => {
      compiled
        .then((m) => WebAssembly.instantiate(m, imports))
        .then((instance) => done(instance), wasmFailed);
      return {};
    },
    // The game's script runs from the page's memory (decoded from its .gz), not from the site's
    // folder: the files it names are the page's neighbours.
    locateFile: (file) => new URL(file, location.href).href,
    print,
    printErr,
    onExit: (code) => ended(code),
    ysPage: page,
    // The packaged files fetched above.
    getPreloadedPackage: () => files,
    preRun: [
      (m) => {
        const FS = m.FS;
        m.addRunDependency('kayitlar');
        const failed = (e) => {
          printErr(String(e.message || e));
          showMessage('Kayıtlar okunamadı: ' + (e.message || e));
        };
        // The later files' places made and the saves' read from IndexedDB begun in a task of their
        // own, after the one that set the packaged files up: the two in one were a long task.
        const loadSaves = () => {
          folder = new SavedFolder(FS, printErr);
          page.folder = folder;
          savesOpened
            .then(() => folder.load())
            .then(async () => {
              if (options.prepare) await options.prepare(FS, DATA_FOLDER);
              folder.watchWrites();
              m.removeRunDependency('kayitlar');
            })
            .catch(failed);
        };
        setTimeout(() => {
          try {
            reserveLaterFiles(FS);
            // A run without a canvas has no first frame to wait for.
            if (!canvas) fetchLaterFiles(FS, printErr, () => true).then(laterArrived);
            loadSaves();
          } catch (e) {
            failed(e);
          }
        }, 0);
      },
    ],
  };
  if (canvas) {
    // In a task of its own, after the one that readies the runtime and before the game's start.
    module.onRuntimeInitialized = () => setTimeout(setUpPage, 0);
    const setUpPage = () => {
      const readFile = (file) => module.FS.readFile(file);
      // What the first screen does not need follows it: the tap sounds and the later screens'
      // pictures, then, with the offline copy, the music. A first screen that draws one of those
      // pictures (a background the player chose) asks for them at once.
      let smallFiles = null;
      const fetchSmallFiles = () => {
        if (!smallFiles) {
          smallFiles = fetchLaterFiles(module.FS, printErr, isSmall).then(() => {
            page.painter.redrawSoon();
            if (page.painter.firstCompleteAt !== null) warmSprites();
          });
        }
        return smallFiles;
      };
      // A later picture is read once its bytes have come; until then the painter waits for it.
      const spriteBytes = (file) => {
        if (hasCome(file)) return readFile(file);
        fetchSmallFiles();
        return null;
      };
      page.painter = new CanvasPainter(canvas, spriteBytes);
      // Every other sprite is decoded before a screen that shows it comes. The small ones first:
      // most of a screen's pictures are small (a button, an icon), and a screen that comes before
      // its pictures waits for each one it lacks.
      const warmSprites = () => {
        const sized = filesUnder(module.FS, '/assets', ['.svg', '.png']).filter(hasCome)
          .map((f) => [f, module.FS.stat(f).size]);
        page.painter.warm(sized.sort((a, b) => a[1] - b[1]).map(([f]) => f));
      };
      // The page's picture of the preloader gives way once the game's own frame is whole.
      page.painter.onFirstComplete = () => {
        const snapshot = document.getElementById('onizleme');
        if (snapshot) snapshot.remove();
        if (bar) bar.remove();
        // The rest in a task of its own: this frame hands the whole canvas to the screen.
        setTimeout(() => {
          fetchSmallFiles()
            .then(() => untilOfflineCopy(options.keepForOffline ? options.keepForOffline() : null))
            .then(() => fetchLaterFiles(module.FS, printErr, isMusic))
            .then(laterArrived);
          warmSprites();
        }, 0);
      };
      page.music = new MusicPlayer(readFile, later);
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
  // The runtime readied (its files), the page's painter and input, and the game's own start are
  // tasks of their own, so that a slow phone's page answers in between.
  // main asks for the number format first thing: the worker's answer is awaited there, not before
  // the runtime is readied beside it.
  module.postRun = [
    () =>
      numberGroups.then((groups) => {
        module.numberGroups = groups;
        setTimeout(() => module.callMain(module.arguments), 0);
      }),
  ];
  // For the page's tests and benchmark: what is painted, heard and saved.
  window.yedisoruPage = page;
  const ready = createYediSoru(module);
  savesOpened = openSavesEarly(module.FS);
  await Promise.race([ready, failedWasm]);
  // What the caller does next (the move panel) in a task of its own too, once the page is set up.
  await new Promise((resolve) => setTimeout(resolve, 0));
  return { started: true, exitCode, page, module };
}

// Every file under `root` in the game's file system whose name ends in one of `endings`.
function filesUnder(FS, root, endings) {
  const found = [];
  const walk = (dir) => {
    for (const name of FS.readdir(dir)) {
      if (name === '.' || name === '..') continue;
      const path = dir + '/' + name;
      if (FS.isDir(FS.stat(path).mode)) walk(path);
      else if (endings.some((e) => name.endsWith(e))) found.push(path);
    }
  };
  walk(root);
  return found;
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
