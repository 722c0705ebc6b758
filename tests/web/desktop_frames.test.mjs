// The canvas front end against the desktop game: one walk through the game (preloader, start, a
// contest tapped by touch up to its result pop-ups, the not-enough pop-up, the settings screen) played
// in the page by touch and by the desktop game's offscreen script with the same seed, each frame of
// the page compared with the desktop's screenshot of the same moment.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openBrowser, frames, shows, touch, PHONE, SOURCE } from './browser.mjs';
import { pixelsOfPng, frameDifference } from './frame_pixels.mjs';

const DESKTOP = process.env.YEDISORU_DESKTOP || SOURCE + 'build/release/app/yedisoru';
// Where the frames are kept to be looked at; a scratch folder, removed, when not set.
const KEEP = process.env.YEDISORU_FRAMES_DIR;
// A phone whose canvas has exactly the desktop frame's pixels (360 x 640 at 3 = 1080 x 1920), so that
// the two frames compare pixel for pixel with no scaling of either.
const PHONE_AT_REFERENCE = { ...PHONE, viewport: { width: 360, height: 640 } };
// No advert is ever accepted on either side: the page's network would fill at random times, the
// script's only when told, and the double-prize buttons would show the difference.
const ARGS = ['--seed', '1', '--locale', 'tr_TR', '--ads-accept', '/reklam-yok.txt'];

const OPTION = ['/Canvas/Yarisma/Secenekler/SecenekA', '/Canvas/Yarisma/Secenekler/SecenekB',
  '/Canvas/Yarisma/Secenekler/SecenekC'];

// The walk. `tap` a scene object, or `answer` the question right or wrong; then, once the screen shows
// `until` and has stopped moving, `shot` compares it. The question's countdown keeps moving, so no
// frame of it is compared; the time bonus of the right answer (two per ten whole seconds left) is the
// same on both sides as long as both answer between 50 and 59 seconds left.
const WALK = [
  { until: 'BAŞLA', shot: 'onyukleyici' },
  { tap: '/Canvas/OnYukleyici/BaslatButonu', until: 'GENEL KÜLTÜR', shot: 'kategoriler' },
  { tap: '/Canvas/Kategoriler/GenelKultur/Kontroller/BaslatButonu', question: 1 },
  { answer: 'right', until: 'DOĞRU', shot: 'dogru-cevap' },
  { tap: '/Canvas/PopUPlar/DogruCevap/Ilerleme/DevamButonu', question: 2 },
  { answer: 'wrong', until: 'YANLIŞ', shot: 'yanlis-cevap' },
  { tap: '/Canvas/PopUPlar/YanlisCevap/Dugmeler/TopluAlButonu', until: 'GENEL KÜLTÜR' },
  { tap: '/Canvas/Kategoriler/PopulerKultur/Kontroller/AcButonu', until: 'YETERSİZ ALTIN', shot: 'yetersiz-altin' },
  { tap: '/Canvas/PopUPlar/YetersizAltin/TamamButonu', until: 'GENEL KÜLTÜR' },
  { tap: '/Canvas/Kategoriler/UstBar/AyarlarButonu', until: 'AYARLAR', shot: 'ayarlar' },
];

// The same walk as a script of the desktop game: two seconds of frames after each step are more
// than any of its animations takes, and the preloader's bar is full after three and a half.
function desktopScript(walk, folder) {
  const lines = ['wait 3.5', 'frames 1'];
  for (const step of walk) {
    if (step.tap) lines.push(`click ${step.tap}`);
    if (step.answer) lines.push(`answer ${step.answer}`);
    lines.push('wait 2');
    if (step.shot) lines.push(`screenshot ${join(folder, step.shot + '.desktop.png')}`);
  }
  return lines.join('\n') + '\n';
}

// Until twenty frames in a row paint nothing: the animations are over and every sprite has come.
async function untilStill(page) {
  for (let i = 0; i < 100; i++) {
    const before = await page.evaluate(() => window.yedisoruPage.painter.painted);
    await frames(page, 20);
    if ((await page.evaluate(() => window.yedisoruPage.painter.painted)) === before) return;
  }
  assert.fail('the screen never stopped moving');
}

const rightAnswers = (page) =>
  page.evaluate(() => window.game.log.map((l) => /^Secenek Doğru Cevabı: (\d)$/.exec(l)).filter(Boolean).map((m) => +m[1]));

let b, folder;
before(async () => {
  b = await openBrowser();
  folder = KEEP || mkdtempSync(join(tmpdir(), 'yedisoru-frames-'));
  mkdirSync(folder, { recursive: true });
});
after(async () => {
  await b.close();
  if (!KEEP) rmSync(folder, { recursive: true, force: true });
});

// Measured on this machine (Debian's chromium against SDL_ttf and nanosvg, the six frames of WALK):
// 1.0-2.7 % of the pixels differ by more than 32 in some channel and 0.2-0.9 % by more than 128, the
// mean difference is 2.4-4.7 of 255. The far differences sit on the edges of glyphs and of curved
// sprites: the window's hinted glyph advances are whole pixels, the canvas's are not, so a line of
// small text drifts by up to a few pixels over its length, and the two rasterisers put the
// anti-aliased edge of a sprite half a pixel apart. The near ones are the SVG gradients, a level or
// two apart everywhere. The bounds leave room over the worst frame (the category and settings
// screens, the most text); a kerned canvas (the window does not kern) already fails them with
// 1.8 % over 128 and a mean of 6.6, and a missing sprite or a text in another font goes far beyond.
const TOLERANCE = { nearShare: 0.04, farShare: 0.015, mean: 6 };

test('the canvas paints each screen of a walk through the game as the desktop game does', async () => {
  writeFileSync(join(folder, 'reklam-yok.txt'), '');
  const desktopArgs = ARGS.map((a) => (a === '/reklam-yok.txt' ? join(folder, 'reklam-yok.txt') : a));
  const scratch = mkdtempSync(join(tmpdir(), 'yedisoru-desktop-'));
  try {
    writeFileSync(join(scratch, 'walk.scn'), desktopScript(WALK, folder));
    const run = spawnSync(DESKTOP, ['--offscreen', '--data-dir', join(scratch, 'data'), ...desktopArgs, '--script',
      join(scratch, 'walk.scn')], { cwd: scratch, encoding: 'utf8',
      env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy', SDL_RENDER_DRIVER: 'software',
        XDG_DATA_HOME: join(scratch, 'xdg'), XDG_CACHE_HOME: join(scratch, 'cache') } });
    assert.equal(run.status, 0, `desktop: ${run.stdout}${run.stderr}`);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }

  const context = await b.browser.newContext(PHONE_AT_REFERENCE);
  const page = await context.newPage();
  await page.goto(b.server.url + 'driver.html');
  assert.ok(await page.evaluate((args) => window.playOnCanvas(args, [['/reklam-yok.txt', '']]), ARGS));
  const measured = [];
  for (const step of WALK) {
    if (step.tap) await touch(page, step.tap);
    if (step.answer) {
      const right = (await rightAnswers(page)).at(-1);
      await touch(page, OPTION[step.answer === 'right' ? right - 1 : right % 3]);
    }
    if (step.question) {
      await page.waitForFunction((n) => window.game.log.filter((l) => l.startsWith('Secenek Doğru Cevabı')).length === n,
        step.question);
      // A second and a half of the countdown, as the desktop's two seconds: both inside 50-59 left.
      await frames(page, 90);
    }
    if (step.until) await shows(page, step.until);
    if (!step.shot) continue;
    await untilStill(page);
    const png = Buffer.from((await page.evaluate(() =>
      document.getElementById('sahne').toDataURL('image/png'))).split(',')[1], 'base64');
    writeFileSync(join(folder, step.shot + '.page.png'), png);
    const diff = frameDifference(pixelsOfPng(png), pixelsOfPng(readFileSync(join(folder, step.shot + '.desktop.png'))));
    measured.push(`${step.shot}: ${(100 * diff.nearShare).toFixed(2)} % over 32, ` +
      `${(100 * diff.farShare).toFixed(2)} % over 128, mean ${diff.mean.toFixed(2)}`);
    for (const key of Object.keys(TOLERANCE))
      assert.ok(diff[key] <= TOLERANCE[key], `${step.shot}: ${key} ${diff[key]} over ${TOLERANCE[key]}\n${measured.join('\n')}`);
  }
  console.log(measured.join('\n'));
  await context.close();
});
