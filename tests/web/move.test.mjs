// A game carried from the desktop to the browser and back through the move panel: the QR code on a
// screenshot of the desktop's move screen, read by zbarimg, opens the page with the game after '#', the player sees both games and takes the
// other, and every save file arrives byte for byte; the panel's download then imports on the desktop
// with the same bytes again.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync, copyFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openBrowser, start, touch, SOURCE } from './browser.mjs';

const DESKTOP = process.env.YEDISORU_DESKTOP || SOURCE + 'build/release/app/yedisoru';
// Where the screenshots of the panel go when someone wants to look at them.
const SHOTS = process.env.YEDISORU_SHOTS;
let b;
let scratch;

before(async () => {
  b = await openBrowser();
  scratch = mkdtempSync(join(tmpdir(), 'yedisoru-move-'));
});
after(async () => {
  await b.close();
  rmSync(scratch, { recursive: true, force: true });
});

function desktop(args) {
  const run = spawnSync(DESKTOP, [...(args.includes('--offscreen') ? [] : ['--headless']), ...args],
    { cwd: scratch, env: { ...process.env, XDG_DATA_HOME: join(scratch, 'xdg'), SDL_VIDEODRIVER: 'dummy' } });
  assert.equal(run.status, 0, `desktop ${args.join(' ')}: ${run.stdout}${run.stderr}`);
  return String(run.stdout);
}

function saveFiles(folder) {
  const out = {};
  for (const name of readdirSync(folder))
    if (name.endsWith('.zeq') && statSync(join(folder, name)).isFile()) out[name] = readFileSync(join(folder, name));
  return out;
}

// The save files as IndexedDB holds them for the page's origin.
async function savedInBrowser(page) {
  const files = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/YediSoru');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const found = {};
      const store = open.result.transaction('FILE_DATA').objectStore('FILE_DATA');
      store.openCursor().onsuccess = (e) => {
        const cursor = e.target.result;
        if (!cursor) return resolve(found);
        if (cursor.value.contents) found[cursor.key] = Array.from(cursor.value.contents);
        cursor.continue();
      };
    };
  }));
  const out = {};
  for (const [path, bytes] of Object.entries(files)) {
    const name = path.replace(/^\/YediSoru\//, '');
    if (name.endsWith('.zeq')) out[name] = Buffer.from(bytes);
  }
  return out;
}

function assertSameFiles(actual, expected) {
  assert.deepEqual(Object.keys(actual).sort(), Object.keys(expected).sort());
  for (const name of Object.keys(expected)) assert.ok(actual[name].equals(expected[name]), `${name} differs`);
}

test('desktop -> browser by the QR link -> desktop by the downloaded file, every save byte for byte', async () => {
  const played = join(scratch, 'played');
  desktop(['--locale', 'tr_TR', '--seed', '7', '--data-dir', played, '--script',
    SOURCE + 'tests/scenarios/categories_unlock.scn']);
  // The desktop's move screen, photographed offscreen with the page's address as the browser game's.
  const qr = join(scratch, 'move-screen.png');
  const script = join(scratch, 'move-screen.scn');
  writeFileSync(script, ['wait 3.5', 'click @SCOnYukleyici.baslatBTN', 'click /Canvas/Kategoriler/UstBar/AyarlarButonu',
    'click /Canvas/Ayarlar/KucukAyarSlotlari/TasiButonu', 'expect @SCOyunTasima.qrGO active true', 'wait 1',
    `screenshot ${qr}`, ''].join('\n'));
  desktop(['--offscreen', '--data-dir', played, '--web-address', b.server.url, '--script', script]);
  if (SHOTS) copyFileSync(qr, join(SHOTS, 'desktop-move-screen.png'));
  const game = saveFiles(played);
  assert.ok(Object.keys(game).length >= 5);
  const zbar = spawnSync('zbarimg', ['-q', '--raw', qr]);
  assert.equal(zbar.status, 0, String(zbar.stderr));
  const link = String(zbar.stdout).trim();
  assert.ok(link.startsWith(b.server.url + '#'), link);

  const context = await b.phone();
  const page = await context.newPage();
  await page.goto(link);
  await page.locator('#tasi-onay').waitFor({ state: 'visible', timeout: 30000 });
  assert.ok(!page.url().includes('#'), 'the code left the address bar: ' + page.url());
  const table = await page.locator('#tasi-onay table').innerText();
  assert.match(table, /Altın\s+\d+\s+104\n/);
  if (SHOTS) await page.screenshot({ path: join(SHOTS, 'move-confirm-390x844.png') });
  await page.locator('#tasi-al').click();
  await page.waitForEvent('load');
  await page.locator('#tasi-durum').filter({ hasText: 'Oyun alındı' }).waitFor({ timeout: 30000 });
  if (SHOTS) await page.screenshot({ path: join(SHOTS, 'move-done-390x844.png') });
  assertSameFiles(await savedInBrowser(page), game);

  const downloading = page.waitForEvent('download');
  await page.locator('#tasi-indir').click();
  const file = join(scratch, 'from-browser.ystasi');
  await (await downloading).saveAs(file);
  await context.close();

  const back = join(scratch, 'back');
  mkdirSync(back);
  assert.match(desktop(['--data-dir', back, '--import', file]), /^Oyun alındı: bu cihazdaki oyun \(yeni oyun\) yerine 104 altın/);
  assertSameFiles(saveFiles(back), game);
});

test('the settings screen opens the panel; a pasted code that is not a game is refused there', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  await page.goto(b.server.url);
  await start(page);
  await touch(page, '/Canvas/Kategoriler/UstBar/AyarlarButonu');
  await touch(page, '/Canvas/Ayarlar/KucukAyarSlotlari/TasiButonu');
  await page.locator('#tasi').waitFor({ state: 'visible', timeout: 10000 });
  await page.locator('#tasi-yapistir').fill('YSTAbozukbirkod');
  await page.locator('#tasi-koddan').click();
  await page.locator('#tasi-durum').filter({ hasText: 'Yedi Soru paketi değil' }).waitFor({ timeout: 10000 });
  assert.equal(await page.locator('#tasi-onay').isVisible(), false);
  if (SHOTS) await page.screenshot({ path: join(SHOTS, 'move-refused-390x844.png') });
  await context.close();
});
