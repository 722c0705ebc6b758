// The page's saves when the browser's storage lets them down: a full storage, IndexedDB cleared under a
// playing page, and two tabs opened together on a plain-HTTP host (no Web Locks there). Faults come
// through Chromium's DevTools protocol.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { PHONE, SITE, SOURCE, frames, shows } from './browser.mjs';
import { serve } from './server.mjs';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

// A second name for 127.0.0.1: a page there is no secure context, as a phone on the same network has it.
const PLAIN_HOST = 'oyun.test';
let server;
let browser;

before(async () => {
  server = await serve([SITE, SOURCE + 'tests/web/pages']);
  const root = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  browser = await chromium.launch({
    executablePath: process.env.YEDISORU_CHROMIUM || '/usr/bin/chromium',
    args: [...root, `--host-resolver-rules=MAP ${PLAIN_HOST} 127.0.0.1`],
  });
});
after(async () => {
  await browser.close();
  await server.close();
});

// The game started in a fresh phone context, its folder loaded and watched; failed syncs retried soon.
// `beforeLoad(cdp, origin)` runs before the page opens: a quota is only kept to once set before the
// site's storage is first used.
async function playing(beforeLoad = async () => {}) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const origin = new URL(server.url).origin;
  const cdp = await context.newCDPSession(page);
  await beforeLoad(cdp, origin);
  await page.goto(server.url);
  await shows(page, 'BAŞLA');
  await page.evaluate(() => {
    window.yedisoruPage.folder.retryDelays = [50];
  });
  return { context, page, origin, cdp };
}

// A file written by the game's file system into the data folder, as a save ends: one sync follows.
// Random bytes: the browser's storage compresses what it keeps, and the quota counts what is kept.
const write = (page, name, bytes) =>
  page.evaluate(([n, size]) => {
    const b = new Uint8Array(size);
    for (let i = 0; i < size; i += 65536) crypto.getRandomValues(b.subarray(i, i + 65536));
    window.yedisoruPage.folder.FS.writeFile('/YediSoru/' + n, b);
  }, [name, bytes]);

// The keys IndexedDB holds for the data folder, with the size of each file.
const stored = (page) =>
  page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/YediSoru');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const out = {};
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) {
        db.close();
        resolve(out);
        return;
      }
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = (e) => {
        const c = e.target.result;
        if (!c) {
          db.close();
          resolve(out);
          return;
        }
        out[c.key] = c.value.contents ? c.value.contents.length : -1;
        c.continue();
      };
    };
  }));

const logOf = (page) => page.evaluate(() => window.yedisoruPage.log.join('\n'));
const waitForLog = (page, pattern) =>
  page.waitForFunction((p) => new RegExp(p).test(window.yedisoruPage.log.join('\n')), pattern.source, { timeout: 20000 });
const settled = (page) => page.evaluate(() => window.yedisoruPage.folder.settled());

// Until IndexedDB holds every file of `expected` with its size: looked at every few frames of the page.
async function storedAll(page, expected) {
  let got = {};
  for (let i = 0; i < 400; i++) {
    try {
      got = await stored(page);
    } catch (e) {
      // While a clear is under way it closes every connection, this reader's too: look again.
      if (!/connection was closed|AbortError/.test(String(e))) throw e;
    }
    if (Object.entries(expected).every(([k, v]) => got[k] === v)) return;
    await frames(page, 5);
  }
  assert.fail('IndexedDB holds ' + JSON.stringify(got) + ', not ' + JSON.stringify(expected));
}

const LOOKS = '/YediSoru/902HOAR3.zeq';

test('a full storage fails a sync with one line and the notice, and the saves land once there is room', async () => {
  const { context, page, origin, cdp } = await playing((cdp, origin) =>
    cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1000 }));
  // The start writes the looks and the sound: that sync meets the full storage and is aborted.
  await waitForLog(page, /kayıt: tarayıcıya yazılamadı, kendiliğinden yeniden denenecek \(.*Quota/);
  await page.waitForSelector('#kayit-uyarisi:not([hidden])');
  assert.match(await page.textContent('#kayit-uyarisi'), /Tarayıcıda yer kalmadı/);
  // Tried again and again while full: still one line, and the game plays on.
  await page.waitForFunction(() => window.yedisoruPage.folder.failures >= 3);
  assert.equal((await logOf(page)).match(/tarayıcıya yazılamadı/g).length, 1);
  assert.equal((await stored(page))[LOOKS], undefined);

  await cdp.send('Storage.overrideQuotaForOrigin', { origin });
  await waitForLog(page, /kayıt: tarayıcıya yeniden yazılabildi/);
  assert.ok((await stored(page))[LOOKS] > 0, 'the start\'s saves are in IndexedDB');
  assert.equal(await page.isHidden('#kayit-uyarisi'), true);
  await context.close();
});

test('a sync that would not fit the estimate is not tried: the player is told, and it lands later', async () => {
  const { context, page } = await playing();
  assert.equal(await settled(page), true);
  await page.evaluate(() => {
    window.realEstimate = navigator.storage.estimate;
    navigator.storage.estimate = async () => ({ usage: 100000, quota: 150000 });
  });
  await write(page, 'iri', 64 * 1024);
  await waitForLog(page, /yer yok: 65536 bayt gerekli, 50000 bayt boş/);
  await page.waitForSelector('#kayit-uyarisi:not([hidden])');
  assert.equal((await stored(page))['/YediSoru/iri'], undefined, 'not tried');
  await page.evaluate(() => {
    navigator.storage.estimate = window.realEstimate;
  });
  await waitForLog(page, /yeniden yazılabildi/);
  assert.equal((await stored(page))['/YediSoru/iri'], 64 * 1024);
  assert.equal(await page.isHidden('#kayit-uyarisi'), true);
  await context.close();
});

test('IndexedDB cleared under a playing page gets the whole folder back', async () => {
  const { context, page, origin, cdp } = await playing();
  await write(page, 'once', 10);
  assert.equal(await settled(page), true);
  const before = await stored(page);
  assert.ok(before[LOOKS] > 0, 'the start wrote the looks');
  await cdp.send('Storage.clearDataForOrigin', { origin, storageTypes: 'indexeddb' });
  await write(page, 'sonra', 20);
  await storedAll(page, { ...before, '/YediSoru/sonra': 20 });
  await context.close();
});

test('a sync leaves alone what another writer put in IndexedDB', async () => {
  const { context, page } = await playing();
  assert.equal(await settled(page), true);
  await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/YediSoru');
    open.onsuccess = () => {
      const t = open.result.transaction('FILE_DATA', 'readwrite');
      t.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 33206, contents: new Uint8Array(3) },
        '/YediSoru/baska-sekme');
      t.oncomplete = () => {
        open.result.close();
        resolve();
      };
      t.onabort = () => reject(t.error);
    };
  }));
  await write(page, 'bu-sekme', 4);
  assert.equal(await settled(page), true);
  const files = await stored(page);
  assert.equal(files['/YediSoru/baska-sekme'], 3, 'not deleted by a tab that never had it');
  assert.equal(files['/YediSoru/bu-sekme'], 4);
  await context.close();
});

test('two tabs opened together on a plain-HTTP host: exactly one plays', async () => {
  const url = server.url.replace('127.0.0.1', PLAIN_HOST);
  for (let round = 0; round < 4; round++) {
    const context = await browser.newContext(PHONE);
    const pages = [await context.newPage(), await context.newPage()];
    await Promise.all(pages.map((p) => p.goto(url)));
    const decided = () => !!window.yedisoruPage || !document.getElementById('mesaj').hidden;
    await Promise.all(pages.map((p) => p.waitForFunction(decided, null, { timeout: 20000 })));
    assert.equal(await pages[0].evaluate(() => window.isSecureContext), false, 'no secure context');
    const plays = await Promise.all(pages.map((p) => p.evaluate(() => !!window.yedisoruPage)));
    assert.deepEqual(plays.filter(Boolean).length, 1, `round ${round}: ${plays}`);
    const refused = pages[plays.indexOf(false)];
    assert.match(await refused.textContent('#mesaj'), /başka bir sekmede açık/);
    // A tab opened later, while the first plays, stays out too.
    const late = await context.newPage();
    await late.goto(url);
    await late.waitForFunction(decided, null, { timeout: 20000 });
    assert.equal(await late.evaluate(() => !!window.yedisoruPage), false);
    await context.close();
  }
});
