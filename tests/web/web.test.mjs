// The browser build played in Debian's chromium, in a phone's context: the scenario scripts through
// the game's driver with the saves in IndexedDB, saves against the desktop game's, the canvas played
// by touch, offline play, one tab only, and the music.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openBrowser, frames, shows, start, touch, SOURCE } from './browser.mjs';
import { launchesOf, fixtureFiles } from './scenario_launches.mjs';

const SCENARIOS = SOURCE + 'tests/scenarios';
const DESKTOP = process.env.YEDISORU_DESKTOP || SOURCE + 'build/release/app/yedisoru';
let b;

before(async () => {
  b = await openBrowser();
});
after(async () => {
  await b.close();
});

// Plays every launch of a scenario, each a page load in one context, so IndexedDB carries the data
// folder from one launch to the next. The context, for a look at what was saved.
async function playInPage(first) {
  const context = await b.phone();
  for (const launch of launchesOf(first)) {
    const page = await context.newPage();
    await page.goto(b.server.url + 'driver.html');
    const result = await page.evaluate((l) => window.playScript(l), {
      name: launch.name, script: launch.script, args: launch.args, fixture: fixtureFiles(launch.fixture),
    });
    assert.equal(result.refused, undefined, `${launch.name}: refused`);
    assert.equal(result.code, launch.exit, `${launch.name}: exit ${result.code}\n${result.out.join('\n')}`);
    assert.ok(result.saved, `${launch.name}: the saves did not reach IndexedDB`);
    await page.close();
  }
  return context;
}

async function savedInPage(context) {
  const page = await context.newPage();
  await page.goto(b.server.url + 'driver.html');
  const files = await page.evaluate(() => window.savedFiles());
  await page.close();
  const out = {};
  for (const [path, bytes] of Object.entries(files)) out[path.replace(/^\/YediSoru\//, '')] = Buffer.from(bytes);
  return out;
}

// The same launches played by the desktop game on a folder of its own: the files it leaves.
function savedByDesktop(first) {
  const scratch = mkdtempSync(join(tmpdir(), 'yedisoru-web-'));
  try {
    const data = join(scratch, 'data');
    for (const launch of launchesOf(first)) {
      if (launch.fixture) cpSync(launch.fixture, data, { recursive: true });
      const run = spawnSync(DESKTOP, ['--headless', '--seed', '1', '--data-dir', data, ...launch.args, '--script', launch.file],
        { cwd: scratch, env: { ...process.env, XDG_DATA_HOME: join(scratch, 'xdg'), SDL_VIDEODRIVER: 'dummy' } });
      assert.equal(run.status, launch.exit, `desktop ${launch.name}: ${run.stdout}${run.stderr}`);
    }
    const out = {};
    const walk = (at, rel) => {
      for (const e of readdirSync(at)) {
        const p = join(at, e);
        if (statSync(p).isDirectory()) walk(p, rel + e + '/');
        else out[rel + e] = readFileSync(p);
      }
    };
    walk(data, '');
    return out;
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

const firsts = readdirSync(SCENARIOS).filter((f) => /^[^.]+\.scn$/.test(f)).sort();

test('every scenario plays in the page, its saves carried in IndexedDB from launch to launch', { concurrency: 4 }, async (t) => {
  const runs = [];
  for (const file of firsts) {
    const needs = launchesOf(join(SCENARIOS, file)).flatMap((l) => l.needs);
    // The page has no threads, as the README of the scenarios says.
    const skip = needs.includes('threads') ? 'needs threads' : false;
    runs.push(t.test(file, { skip }, async () => {
      const context = await playInPage(join(SCENARIOS, file));
      await context.close();
    }));
  }
  await Promise.all(runs);
});

test('a reload finds every save byte for byte as the desktop game writes it', { concurrency: 3 }, async (t) => {
  const runs = [];
  for (const file of ['whole_game.scn', 'settings_shop.scn', 'save_stored_game.scn']) {
    runs.push(t.test(file, async () => {
      const first = join(SCENARIOS, file);
      const context = await playInPage(first);
      const page = await savedInPage(context);
      await context.close();
      const desktop = savedByDesktop(first);
      assert.ok(Object.keys(desktop).length > 0, 'the desktop game saved nothing');
      assert.deepEqual(Object.keys(page).sort(), Object.keys(desktop).sort());
      for (const name of Object.keys(desktop)) assert.ok(page[name].equals(desktop[name]), `${name} differs`);
    }));
  }
  await Promise.all(runs);
});

const GENERAL_KNOWLEDGE = '/Canvas/Kategoriler/GenelKultur/Kontroller/BaslatButonu';

// Every frame painted from here on whose sprites are not all there is kept in window.halfDrawn
// (its missing files): a sprite not decoded yet, or decoded to nothing (a picture whose bytes had
// not come when it was read).
const watchHalfDrawn = (page) =>
  page.evaluate(() => {
    const painter = window.yedisoruPage.painter;
    const draw = painter.draw.bind(painter);
    window.halfDrawn = [];
    painter.draw = (list) => {
      const before = painter.painted;
      draw(list);
      if (painter.painted === before || painter.firstCompleteAt === null) return;
      const whole = (i) => {
        const entry = painter.images.get(i.file);
        return entry && entry.ready && entry.image.naturalWidth > 0;
      };
      const missing = list.items.filter((i) => i.k === 'img' && i.file && !i.skip && !whole(i));
      if (missing.length) window.halfDrawn.push(missing.map((i) => i.file));
    };
  });

// Until the canvas shows a frame, not held, that draws a sprite whose file names `part`.
const showsSprite = (page, part) =>
  page.waitForFunction((f) => {
    const p = window.yedisoruPage.painter;
    return !p.held && p.last.items.some((i) => i.file && i.file.includes(f));
  }, part);

test('offline after one visit: a reload still starts and plays', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  await page.goto(b.server.url);
  await shows(page, 'BAŞLA');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  b.server.offline = true;
  try {
    await page.reload();
    await start(page);
    // The later screens' pictures come from the offline copy too.
    await watchHalfDrawn(page);
    await touch(page, GENERAL_KNOWLEDGE);
    await showsSprite(page, 'PreloaderSeviye');
    await frames(page, 10);
    assert.deepEqual(await page.evaluate(() => window.halfDrawn), []);
  } finally {
    b.server.offline = false;
    await context.close();
  }
});

test('a second tab is refused in Turkish and the first tab keeps its saves', async () => {
  const context = await b.phone();
  const first = await context.newPage();
  await first.goto(b.server.url);
  await start(first);
  const before = await first.evaluate(() => window.yedisoruPage.folder.settled());
  assert.ok(before);
  const second = await context.newPage();
  await second.goto(b.server.url);
  await second.waitForSelector('#mesaj:not([hidden])');
  assert.match(await second.textContent('#mesaj'), /başka bir sekmede açık/);
  assert.equal(await second.evaluate(() => window.yedisoruPage === undefined), true);
  // The first tab still plays, and its folder is what IndexedDB holds.
  await touch(first, '/Canvas/Kategoriler/GenelKultur/Kontroller/BaslatButonu');
  await first.waitForFunction(() => /Secenek Doğru Cevabı/.test(window.yedisoruPage.log.join('\n')));
  await context.close();
});

const hidden = (page, yes) =>
  page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, yes);
const music = (page) => page.evaluate(() => window.yedisoruPage.music.state());

test('music starts after the first tap and stops while the page is hidden', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  await page.goto(b.server.url);
  await start(page);
  await touch(page, GENERAL_KNOWLEDGE);
  await page.waitForFunction(() => window.yedisoruPage.music.state().sounding);
  await hidden(page, true);
  assert.equal((await music(page)).sounding, false, 'silent while hidden');
  await hidden(page, false);
  await page.waitForFunction(() => window.yedisoruPage.music.state().sounding);
  await context.close();
});

test('no music before the first tap, and none with the sound switched off', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  await page.goto(b.server.url);
  await shows(page, 'BAŞLA');
  // A contest's music is chosen but a page may not sound before the player's first tap.
  await page.evaluate(() => window.yedisoruPage.music.set('/assets/Muzik/Yarisma1.ogg', false));
  assert.equal((await music(page)).sounding, false, 'no sound before a tap');
  await page.evaluate(() => window.yedisoruPage.music.set('', false));
  await start(page);
  await touch(page, '/Canvas/Kategoriler/UstBar/AyarlarButonu');
  await frames(page, 5);
  await touch(page, '/Canvas/Ayarlar/KucukAyarSlotlari/Ses/AcikButonu');
  await frames(page, 5);
  await touch(page, '/Canvas/Ayarlar/UstBar/GeriButonu');
  await frames(page, 5);
  await touch(page, GENERAL_KNOWLEDGE);
  await page.waitForFunction(() => window.yedisoruPage.music.state().clip !== '');
  await frames(page, 10);
  assert.equal((await music(page)).sounding, false, 'silent with the sound off');
  await context.close();
});

test('the desktop keys play in the page: Enter starts, a number answers, the focus ring is drawn', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  await page.goto(b.server.url);
  await shows(page, 'BAŞLA');
  const log = () => page.evaluate(() => window.yedisoruPage.log.join('\n'));
  // Enter presses the preloader's start button once loading is over, then the category screen's
  // primary control, which starts a contest.
  for (let i = 0; i < 60 && !/Secenek Doğru Cevabı: \d/.test(await log()); i++) {
    await page.keyboard.press('Enter');
    await frames(page, 10);
  }
  const right = /Secenek Doğru Cevabı: (\d)/.exec(await log());
  assert.ok(right, 'Enter never started a contest');
  assert.ok(await page.evaluate(() => window.yedisoruPage.painter.last.items.some((i) => i.k === 'ring')),
    'no focus ring after a key');
  await page.keyboard.press(`Digit${right[1]}`);
  await page.waitForFunction(() => window.yedisoruPage.log.includes('Cevap Doğru!'));
  await context.close();
});

test('a host that labels the .gz files Content-Encoding: gzip still starts the game', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  b.server.gzipEncoded = true;
  try {
    await page.goto(b.server.url);
    await start(page);
  } finally {
    b.server.gzipEncoded = false;
    await context.close();
  }
});

// The console of a player's page: no error for a normal run, and the game's log (which names the
// right answer) only when the address asks for it.
test('the game\'s log stays out of the console unless the address has ?log', async () => {
  const context = await b.phone();
  for (const [address, wanted] of [['', false], ['?log', true]]) {
    const page = await context.newPage();
    const messages = [];
    page.on('console', (m) => messages.push({ type: m.type(), text: m.text() }));
    await page.goto(b.server.url + address);
    await start(page);
    await touch(page, GENERAL_KNOWLEDGE);
    await page.waitForFunction(() => window.yedisoruPage.log.some((l) => l.startsWith('Secenek Doğru Cevabı')));
    await frames(page, 2);
    assert.deepEqual(messages.filter((m) => m.type === 'error'), [], `console errors at ${address || '/'}`);
    assert.equal(messages.some((m) => m.text.startsWith('Secenek Doğru Cevabı')), wanted, `the right answer at ${address || '/'}`);
    await page.close();
  }
  await context.close();
});

// Once the first frame is up, every frame shown has each of its sprites: a screen that comes before
// its pictures have decoded waits for them rather than showing without them.
test('no screen is shown half drawn: the settings, the categories, the first question and its gold', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  await page.goto(b.server.url);
  await shows(page, 'BAŞLA');
  await watchHalfDrawn(page);
  await start(page);
  await touch(page, '/Canvas/Kategoriler/UstBar/AyarlarButonu');
  await frames(page, 10);
  await touch(page, '/Canvas/Ayarlar/UstBar/GeriButonu');
  await frames(page, 10);
  await touch(page, GENERAL_KNOWLEDGE);
  await page.waitForFunction(() => window.yedisoruPage.log.some((l) => l.startsWith('Secenek Doğru Cevabı')));
  await frames(page, 10);
  const right = await page.evaluate(() => +/Secenek Doğru Cevabı: (\d)/.exec(window.yedisoruPage.log.join('\n'))[1]);
  await touch(page, `/Canvas/Yarisma/Secenekler/Secenek${'ABC'[right - 1]}`);
  await showsSprite(page, 'PopUPAltin');
  await frames(page, 10);
  assert.deepEqual(await page.evaluate(() => window.halfDrawn), []);
  await context.close();
});

// The later screens' pictures come in one file after the first frame. Until it has come, a screen
// that shows one of them waits, the canvas keeping the screen before it; then it shows whole. If the
// file cannot be fetched, the log says so and the screen shows without those pictures, not never.
test('a screen whose pictures have not come waits for them, and shows without them if they cannot come', async () => {
  for (const outcome of ['come', 'fail']) {
    const context = await b.phone();
    let held = null;
    const asked = new Promise((resolve) =>
      context.route('**/yedisoru-resimler.data.gz', (route) => {
        if (held) return route.continue();
        held = route;
        resolve();
      }));
    const page = await context.newPage();
    await page.goto(b.server.url);
    await shows(page, 'BAŞLA');
    await watchHalfDrawn(page);
    await start(page);
    await asked;
    await touch(page, GENERAL_KNOWLEDGE);
    await page.waitForFunction(() => window.yedisoruPage.log.some((l) => l.startsWith('Secenek Doğru Cevabı')));
    await frames(page, 10);
    assert.ok(await page.evaluate(() => {
      const p = window.yedisoruPage.painter;
      return p.held && p.last.items.some((i) => i.file && i.file.includes('PreloaderSeviye'));
    }), `${outcome}: the question's screen was shown before its pictures came`);
    assert.deepEqual(await page.evaluate(() => window.halfDrawn), [], outcome);
    if (outcome === 'come') {
      await held.continue();
      await showsSprite(page, 'PreloaderSeviye');
      await frames(page, 10);
      assert.deepEqual(await page.evaluate(() => window.halfDrawn), [], outcome);
    } else {
      await held.abort();
      await showsSprite(page, 'PreloaderSeviye');
      assert.ok(await page.evaluate(() => window.yedisoruPage.log.some((l) => l.includes('yedisoru-resimler.data'))),
        'the failed fetch is not in the log');
    }
    await context.close();
  }
});

// A player's chosen background is one of the later pictures, and the first screen draws it: that
// first screen asks for the later pictures at once instead of waiting for itself to be whole.
test('a chosen background that comes with the later pictures is on the first whole frame', async () => {
  const context = await b.phone();
  const driver = await context.newPage();
  await driver.goto(b.server.url + 'driver.html');
  // The six save files of a player who chose the third background.
  const fixture = fixtureFiles(SCENARIOS + '/fixtures/kayitli_oyuncu');
  const saved = await driver.evaluate((f) => window.playScript({ name: 'kayitli.scn', script: 'frames 1\n', args: [], fixture: f }),
    fixture);
  assert.equal(saved.code, 0, saved.out.join('\n'));
  await driver.close();
  const page = await context.newPage();
  await page.goto(b.server.url);
  await page.waitForFunction(() => {
    const p = window.yedisoruPage && window.yedisoruPage.painter;
    const background = p && p.firstCompleteAt !== null && p.images.get('/assets/ArkaPlan/aPlan03.svg');
    return !!background && background.image.naturalWidth > 0 && !document.getElementById('onizleme');
  });
  await context.close();
});

// A frame that differs from the one on the canvas in a few items is repainted in their rectangle
// alone; each such frame must leave the same pixels as the whole list painted afresh. The preloader's
// bar and the question's countdown are the frames that move; BAŞLA takes the bar's place, and a
// text that changes is bounded by where its glyphs go: every such frame is checked.
test('a frame repainted where it changed matches the whole frame painted afresh', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  await page.goto(b.server.url);
  await page.waitForFunction(() => window.yedisoruPage && window.yedisoruPage.painter);
  await page.evaluate(() => {
    const painter = window.yedisoruPage.painter;
    const draw = painter.draw.bind(painter);
    const pixels = () => painter.ctx.getImageData(0, 0, painter.canvas.width, painter.canvas.height).data;
    window.repaints = { compared: 0, texts: 0, differing: [] };
    let partial = 0;
    const textsChange = (was, is) => was.items.length !== is.items.length ||
      is.items.some((item, i) => item.k === 'text' && JSON.stringify(item) !== JSON.stringify(was.items[i]));
    painter.draw = (list) => {
      const before = painter.painted, wasShown = painter.shown;
      draw(list);
      // Every third partial repaint of a frame that lacks nothing is checked: a whole canvas read
      // back is slow, and a frame with gaps would be filled in further by a second paint.
      if (!wasShown || painter.painted === before || painter.held || painter.gaps.length) return;
      const texts = textsChange(wasShown, list);
      if (partial++ % 3 !== 0 && !texts) return;
      if (texts) window.repaints.texts++;
      const part = pixels();
      painter.shown = null;
      draw(list);
      const whole = pixels();
      let differing = 0;
      for (let i = 0; i < whole.length; i++) if (part[i] !== whole[i]) differing++;
      window.repaints.compared++;
      if (differing) window.repaints.differing.push(differing);
    };
  });
  await start(page);
  await page.evaluate(() => (window.repaints.preloader = window.repaints.compared));
  await touch(page, GENERAL_KNOWLEDGE);
  await page.waitForFunction(() => window.yedisoruPage.log.some((l) => l.startsWith('Secenek Doğru Cevabı')));
  await frames(page, 30);
  const { compared, preloader, texts, differing } = await page.evaluate(() => window.repaints);
  assert.ok(preloader > 0 && compared > preloader && texts > 1,
    `partial repaints checked: ${preloader} preloader, ${compared} in all, ${texts} with texts that change`);
  assert.deepEqual(differing, []);
  await context.close();
});

// Under the page's picture the first whole frame is painted on the hidden canvas a band of rows a
// frame. Once the last band is on, the canvas must hold exactly the list painted whole, and it shows
// in the same frame as the picture goes.
test('the first whole frame, painted a band a frame under the picture, is the list painted whole', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  await page.goto(b.server.url);
  await page.waitForFunction(() => window.yedisoruPage && window.yedisoruPage.painter);
  await page.evaluate(() => {
    const painter = window.yedisoruPage.painter;
    const paintFirstWhole = painter.paintFirstWhole.bind(painter);
    const pixels = () => painter.ctx.getImageData(0, 0, painter.canvas.width, painter.canvas.height).data;
    const tops = new Set();
    const seen = (window.firstWhole = { hiddenUnder: true });
    painter.paintFirstWhole = (list) => {
      if (painter.firstWhole) tops.add(painter.firstWhole.top);
      const hidden = painter.canvas.style.visibility === 'hidden' && !!document.getElementById('onizleme');
      paintFirstWhole(list);
      if (painter.firstCompleteAt === null) {
        seen.hiddenUnder &&= hidden;
        return;
      }
      if (seen.differing !== undefined) return;
      seen.shownWithout = painter.canvas.style.visibility === '' && !document.getElementById('onizleme');
      const banded = pixels();
      painter.paintList(painter.shown, null);
      const whole = pixels();
      seen.differing = 0;
      for (let i = 0; i < whole.length; i++) if (banded[i] !== whole[i]) seen.differing++;
      seen.bands = tops.size;
    };
  });
  await page.waitForFunction(() => window.firstWhole.differing !== undefined);
  const seen = await page.evaluate(() => window.firstWhole);
  assert.ok(seen.bands > 1, `painted in ${seen.bands} band(s)`);
  assert.equal(seen.differing, 0, 'channels apart from the list painted whole');
  assert.ok(seen.hiddenUnder, 'the canvas showed, or the picture went, before its last band');
  assert.ok(seen.shownWithout, 'the canvas did not show, or the picture stayed, with its last band');
  await context.close();
});

// A large sprite (the background) is rasterised a band of rows at a time, over several frames under
// the picture. Every sprite of the first screen must match the same sprite drawn whole: a band
// missing, or drawn twice over its neighbour, is far apart, and so is an edge drawn near where a
// band's drawing stops (up to 56 of 255 on the top bar's line) or a gradient dithered from another
// row (3 of 255 all over); what is left is the rasteriser's rounding, a shade at most.
test('a sprite made a band at a time is the sprite drawn whole', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  await page.goto(b.server.url);
  await shows(page, 'BAŞLA');
  await page.waitForFunction(() => window.yedisoruPage.painter.firstCompleteAt !== null);
  const sprites = await page.evaluate(() => {
    const painter = window.yedisoruPage.painter;
    const made = [];
    for (const item of painter.shown.items) {
      if (item.k !== 'img' || !item.file || item.skip || item.fill <= 0) continue;
      const place = painter.placeOf(item);
      if (!place) continue;
      const { image, ww: w, wh: h } = place;
      const [r, g, b] = item.c;
      const banded = painter.bitmap(item.file, image, w, h, item.c).getContext('2d').getImageData(0, 0, w, h).data;
      const canvas = document.createElement('canvas');
      canvas.width = w;
      canvas.height = h;
      const c = canvas.getContext('2d');
      c.drawImage(image, 0, 0, w, h);
      if (r < 1 || g < 1 || b < 1) {
        c.globalCompositeOperation = 'multiply';
        c.fillStyle = `rgb(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)})`;
        c.fillRect(0, 0, w, h);
        c.globalCompositeOperation = 'destination-in';
        c.drawImage(image, 0, 0, w, h);
      }
      const whole = c.getImageData(0, 0, w, h).data;
      let farthest = 0;
      for (let i = 0; i < whole.length; i++) farthest = Math.max(farthest, Math.abs(banded[i] - whole[i]));
      made.push({ file: item.file, w, h, farthest });
    }
    return made;
  });
  assert.ok(sprites.some((s) => s.w * s.h > 1e6), JSON.stringify(sprites));
  for (const s of sprites) assert.ok(s.farthest <= 2, `${s.file} at ${s.w} x ${s.h}: a channel ${s.farthest} apart`);
  await context.close();
});
