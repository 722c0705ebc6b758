// The browser game's budgets in headless Chromium on this machine, each beside a floor measured in
// the same run. Run on demand (not part of ./test.sh), after `cmake --build --preset web`:
//     node bench/web/budgets.mjs [RUNS]
// It prints a Markdown table for bench/REPORT-web.md.
import { createRequire } from 'node:module';
import { readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { serveStatic } from './static_host.mjs';

const SOURCE = fileURLToPath(new URL('../..', import.meta.url));
const SITE = process.env.YEDISORU_SITE || SOURCE + 'build/web/site';
const require = createRequire(SOURCE + 'tests/web/package.json');
const { chromium } = require('playwright-core');
const RUNS = Number(process.argv[2] || 7);
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true, locale: 'tr-TR' };
const START = [540, 1435], GENERAL_KNOWLEDGE = [540, 750]; // centres in the 1080 x 1920 layout

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kb = (n) => `${(n / 1024).toFixed(0)} KiB`;

// Records when the page had painted its first frame: the game's painter, or the floor page.
function markFirstFrame() {
  const poll = () => {
    const p = window.yedisoruPage && window.yedisoruPage.painter;
    if ((p && p.painted > 0) || window.floorPainted) window.firstFrameAt = performance.now();
    else requestAnimationFrame(poll);
  };
  requestAnimationFrame(poll);
}

async function tapReference(page, [x, y]) {
  const { width, height } = page.viewportSize();
  const s = Math.min(width / 1080, height / 1920);
  await page.touchscreen.tap((width - 1080 * s) / 2 + x * s, (height - 1920 * s) / 2 + y * s);
}

const shows = (page, text) =>
  page.waitForFunction((t) => {
    const p = window.yedisoruPage && window.yedisoruPage.painter;
    return !!p && !!p.last && p.last.items.some((i) => i.k === 'text' && i.runs.some((r) => r[0].includes(t)));
  }, text, { timeout: 30000 });

const painted = (page) => page.evaluate(() => window.yedisoruPage.painter.painted);
const wallSeconds = (s) => new Promise((resolve) => setTimeout(resolve, s * 1000));

// Main-thread busy time (Chromium's TaskDuration) and frames painted over `seconds`, per second.
async function busyPerSecond(page, cdp, seconds) {
  const metric = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const [t0, p0] = [await metric(), await painted(page)];
  await wallSeconds(seconds);
  const [t1, p1] = [await metric(), await painted(page)];
  return { busyMs: (1000 * (t1 - t0)) / seconds, frames: (p1 - p0) / seconds };
}

const browser = await chromium.launch({
  executablePath: process.env.YEDISORU_CHROMIUM || '/usr/bin/chromium',
  args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
});
const host = await serveStatic([SITE, SOURCE + 'bench/web']);
const rows = [];
try {
  // 1. The first visit: the page, and the service worker keeping every file for offline play.
  {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    host.reset();
    await page.goto(host.url);
    await shows(page, 'BAŞLA');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await wallSeconds(1);
    const total = host.bytes();
    const site = readdirSync(SITE);
    const once = await host.onceEach(SITE, site);
    const twice = host.requests.filter((r) => r.status === 200).map((r) => r.path)
      .filter((p, i, all) => all.indexOf(p) !== i);
    rows.push(['bytes transferred on the first visit, gzip (page and offline copy)', '<= 1.5 MB', kb(total),
      `${kb(once)} (every file of the site once)`, (total / once).toFixed(2)]);
    console.error(`first visit: ${host.requests.length} requests; sent twice: ${twice.join(', ') || 'none'}`);
    for (const [path, n] of [...host.sent].sort((a, b) => b[1] - a[1]).slice(0, 6)) console.error(`  ${path} ${kb(n)}`);
    await context.close();
  }

  // 2. Navigation to the first painted frame, against the floor page, alternating, each cold.
  {
    const times = { game: [], floor: [] };
    for (let i = 0; i < RUNS; i++) {
      for (const [kind, path] of [['floor', 'floor.html'], ['game', '']]) {
        const context = await browser.newContext(PHONE);
        await context.addInitScript(markFirstFrame);
        const page = await context.newPage();
        await page.goto(host.url + path);
        await page.waitForFunction(() => window.firstFrameAt !== undefined, null, { timeout: 30000 });
        times[kind].push(await page.evaluate(() => window.firstFrameAt));
        await context.close();
      }
    }
    const [g, f] = [median(times.game), median(times.floor)];
    rows.push(['navigation to the preloader\'s first painted frame (median of ' + RUNS + ', cold)', '<= 2 x floor',
      `${g.toFixed(0)} ms`, `${f.toFixed(0)} ms (.wasm fetched and compiled, one empty frame)`, (g / f).toFixed(2)]);
    console.error(`first frame, game: ${times.game.map((t) => t.toFixed(0)).join(' ')}; floor: ${times.floor.map((t) => t.toFixed(0)).join(' ')}`);
  }

  // 3 and 4. A still screen, then the question screen with its countdown running.
  {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    await page.goto(host.url);
    await shows(page, 'BAŞLA');
    // The start button takes a tap once loading is over: tapped until the preloader's logo goes.
    const preloaderShown = () => page.evaluate(() =>
      window.yedisoruPage.painter.last.items.some((i) => i.file && i.file.includes('Preloader/Logo')));
    for (let i = 0; i < 50 && (await preloaderShown()); i++) {
      await tapReference(page, START);
      await wallSeconds(0.2);
    }
    await wallSeconds(2); // the start screen's sprites and fonts have come
    const p0 = await painted(page);
    await wallSeconds(5);
    const still = (await painted(page)) - p0;
    const every = await page.evaluate(() => new Promise((resolve) => {
      // The floor: the same list painted at every animation frame for the same 5 s.
      const painter = window.yedisoruPage.painter, end = performance.now() + 5000;
      let n = 0;
      const step = () => {
        painter.draw(painter.last);
        n++;
        if (performance.now() < end) requestAnimationFrame(step);
        else resolve(n);
      };
      requestAnimationFrame(step);
    }));
    rows.push(['frames painted on a still screen in 5 s (categories)', '0', String(still),
      `${every} (the same list painted every frame)`, (still / every).toFixed(2)]);

    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    await tapReference(page, GENERAL_KNOWLEDGE);
    await page.waitForFunction(() => window.yedisoruPage.log.some((l) => l.startsWith('Secenek Doğru Cevabı')));
    await wallSeconds(1);
    const game = await busyPerSecond(page, cdp, 5);
    await page.evaluate(() => {
      const painter = window.yedisoruPage.painter;
      const step = () => {
        painter.draw(painter.last);
        requestAnimationFrame(step);
      };
      requestAnimationFrame(step);
    });
    const floor = await busyPerSecond(page, cdp, 5);
    rows.push(['main thread busy per second, question screen, countdown running', 'report',
      `${game.busyMs.toFixed(0)} ms (${game.frames.toFixed(1)} frames painted/s)`,
      `${floor.busyMs.toFixed(0)} ms (the same page painting every frame, ${floor.frames.toFixed(1)}/s)`,
      (game.busyMs / floor.busyMs).toFixed(2)]);
    await context.close();
  }
} finally {
  await browser.close();
  await host.close();
}

console.log('| figure | budget | Yedi Soru | floor | ratio |\n| --- | --- | --- | --- | --- |');
for (const r of rows) console.log(`| ${r.join(' | ')} |`);
