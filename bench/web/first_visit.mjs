// A phone's first visit on a slow mobile network, each figure beside the floor page measured in the
// same run, on two hosts: one that gzips what it sends and one that sends every file as it is. Then
// Lighthouse (mobile, its default simulated slow 4G and 4x CPU) on the site served by python's
// http.server. Run on demand (not part of ./test.sh), after `cmake --build --preset web` and
// `(cd bench/web && npm ci)`:
//     node bench/web/first_visit.mjs [RUNS] [SITE...]
// Each SITE folder (build/web/site by default; an older build's copy beside it gives before and after
// in one run) is measured in turn. It prints Markdown tables for bench/REPORT-web.md.
import { createRequire } from 'node:module';
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveStatic } from './static_host.mjs';

const SOURCE = fileURLToPath(new URL('../..', import.meta.url));
const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const CHROMIUM = process.env.YEDISORU_CHROMIUM || '/usr/bin/chromium';
const RUNS = Number(process.argv[2] || 3);
const SITES = process.argv.length > 3 ? process.argv.slice(3) : [SOURCE + 'build/web/site'];
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true, locale: 'tr-TR' };
// Slow 4G, a phone's first visit on a poor mobile network: 150 ms, 1.6 Mbit/s down, 750 kbit/s up, CPU x4.
const SLOW_4G = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const CPU_SLOWDOWN = 4;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kib = (n) => `${Math.round(n / 1024)} KiB`;
const sec = (ms) => `${(ms / 1000).toFixed(2)} s`;

// In the page from its first script on, at the animation frame that shows it: the game's own first
// frame, its first whole frame, and when BAŞLA shows and takes a tap;
// for the floor page, its one frame. Long tasks are kept as they come.
function markPage() {
  const marks = (window.firstVisit = { longTasks: [] });
  try {
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) marks.longTasks.push(Math.round(e.duration));
      for (const e of list.getEntries()) (marks.taskStarts = marks.taskStarts || []).push([Math.round(e.startTime), Math.round(e.duration)]);
    }).observe({ type: 'longtask', buffered: true });
  } catch (e) {
    // no long-task timing in this browser
  }
  const says = (list, text) => list.items.some((i) => i.k === 'text' && i.runs.some((r) => r[0].includes(text)));
  const poll = () => {
    const now = performance.now();
    const p = window.yedisoruPage && window.yedisoruPage.painter;
    if (window.floorPainted) marks.floor = marks.floor ?? now;
    if (p && p.painted > 0) marks.painted = marks.painted ?? now;
    if (p && p.firstCompleteAt !== null) marks.whole = marks.whole ?? now;
    // The preloader's BAŞLA takes its place once the bar is full (the screen beneath has a BAŞLA of its
    // own); a held frame (its sprites decoding) is not on screen yet.
    const bar = (l) => l.items.some((i) => i.file && i.file.includes('Preloader/Bar'));
    if (p && p.last && p.painted > 0 && !p.held && says(p.last, 'BAŞLA') && !bar(p.last))
      marks.tappable = marks.tappable ?? now;
    if (marks.floor === undefined && marks.tappable === undefined) requestAnimationFrame(poll);
  };
  requestAnimationFrame(poll);
}

async function slowPhone(browser) {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(markPage);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', SLOW_4G);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  return { context, page };
}

const until = (page, mark) =>
  page.waitForFunction((m) => window.firstVisit && window.firstVisit[m] !== undefined, mark, { timeout: 120000 });

// One cold visit of the game (its bytes, marks and long tasks), then the same phone again from its
// cache (the service worker's copy); one cold visit of the floor page.
async function visitGame(browser, host) {
  const { context, page } = await slowPhone(browser);
  host.reset();
  await page.goto(host.url);
  await until(page, 'tappable');
  const first = await page.evaluate(() => window.firstVisit);
  const bytesToTappable = host.bytes();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(3000); // the offline copy and what follows the first frame
  const bytes = host.bytes();
  await page.goto(host.url);
  await until(page, 'painted');
  const cached = await page.evaluate(() => window.firstVisit);
  await context.close();
  return { first, cached, bytes, bytesToTappable };
}

async function visitFloor(browser, host) {
  const { context, page } = await slowPhone(browser);
  host.reset();
  await page.goto(host.url + 'floor.html');
  await until(page, 'floor');
  const marks = await page.evaluate(() => window.firstVisit);
  const bytes = host.bytes();
  await context.close();
  return { floor: marks.floor, bytes };
}

async function measureHost(browser, site, compress) {
  const host = await serveStatic([site, SOURCE + 'bench/web'], { compress });
  const runs = { painted: [], tappable: [], cached: [], floor: [], bytes: [], bytesToTappable: [], floorBytes: [], longest: [] };
  try {
    for (let i = 0; i < RUNS; i++) {
      const f = await visitFloor(browser, host);
      runs.floor.push(f.floor);
      runs.floorBytes.push(f.bytes);
      const g = await visitGame(browser, host);
      runs.painted.push(g.first.painted);
      runs.tappable.push(g.first.tappable);
      runs.cached.push(g.cached.painted);
      runs.bytes.push(g.bytes);
      runs.bytesToTappable.push(g.bytesToTappable);
      runs.longest.push(Math.max(0, ...g.first.longTasks));
    }
  } finally {
    await host.close();
  }
  const m = Object.fromEntries(Object.entries(runs).map(([k, v]) => [k, median(v)]));
  console.error(`${site} ${compress ? 'gzip' : 'plain'}: ${JSON.stringify(runs)}`);
  return m;
}

// Lighthouse's command line against a python http.server of the site, its JSON report read back.
async function lighthouse(site, runs) {
  const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '0', '--directory', site],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  const port = await new Promise((resolve, reject) => {
    const seen = (chunk) => {
      const m = /port (\d+)/.exec(String(chunk));
      if (m) resolve(Number(m[1]));
    };
    server.stdout.on('data', seen);
    server.stderr.on('data', seen);
    server.on('exit', () => reject(new Error('http.server ended')));
  });
  const folder = mkdtempSync(join(tmpdir(), 'yedisoru-lighthouse-'));
  const results = [];
  try {
    for (let i = 0; i < runs; i++) {
      const out = join(folder, `run${i}.json`);
      await new Promise((resolve, reject) => {
        const lh = spawn(process.execPath, [require.resolve('lighthouse/cli/index.js'), `http://127.0.0.1:${port}/`,
          '--form-factor=mobile', '--chrome-flags=--headless=new --no-sandbox', '--output=json',
          `--output-path=${out}`, '--quiet', '--only-categories=performance,accessibility,best-practices,pwa'],
        { stdio: 'ignore', env: { ...process.env, CHROME_PATH: CHROMIUM } });
        lh.on('exit', (code) => (code === 0 ? resolve() : reject(new Error('lighthouse exit ' + code))));
      });
      const report = JSON.parse(readFileSync(out, 'utf8'));
      const score = (c) => Math.round(100 * report.categories[c].score);
      const audit = (a) => report.audits[a];
      results.push({
        performance: score('performance'), accessibility: score('accessibility'),
        bestPractices: score('best-practices'), pwa: score('pwa'),
        bytes: audit('total-byte-weight').numericValue,
        requests: (audit('network-requests').details.items || []).length,
        fcp: audit('first-contentful-paint').numericValue, lcp: audit('largest-contentful-paint').numericValue,
        tbt: audit('total-blocking-time').numericValue, tti: audit('interactive').numericValue,
        failing: Object.values(report.audits)
          .filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== 'informative' &&
            a.scoreDisplayMode !== 'notApplicable' && a.scoreDisplayMode !== 'manual')
          .map((a) => a.id),
      });
    }
  } finally {
    server.kill();
    rmSync(folder, { recursive: true, force: true });
  }
  console.error(`${site} lighthouse: ${JSON.stringify(results)}`);
  const byPerformance = [...results].sort((a, b) => a.performance - b.performance);
  return byPerformance[Math.floor(results.length / 2)];
}

const browser = await chromium.launch({ executablePath: CHROMIUM, args: ['--no-sandbox'] });
const measured = [];
try {
  for (const site of SITES) {
    measured.push({ site, gzip: await measureHost(browser, site, true), plain: await measureHost(browser, site, false) });
  }
} finally {
  await browser.close();
}
for (const m of measured) m.lighthouse = await lighthouse(m.site, RUNS);

for (const m of measured) {
  console.log(`\n### ${m.site}\n`);
  console.log(`Slow 4G (150 ms, 1.6 Mbit/s down, 750 kbit/s up) and CPU x${CPU_SLOWDOWN}, medians of ${RUNS} cold visits.\n`);
  console.log('| figure | host gzips | host sends files as they are |\n| --- | --- | --- |');
  const row = (what, f) => console.log(`| ${what} | ${f(m.gzip)} | ${f(m.plain)} |`);
  row('first visit: bytes sent (page, what follows, offline copy)', (h) => `${kib(h.bytes)} (floor ${kib(h.floorBytes)})`);
  row('bytes sent until BAŞLA takes a tap', (h) => kib(h.bytesToTappable));
  row('navigation to the game\'s own first frame', (h) => `${sec(h.painted)} (floor ${sec(h.floor)}, ratio ${(h.painted / h.floor).toFixed(2)})`);
  row('navigation to BAŞLA tappable', (h) => `${sec(h.tappable)} (${sec(h.tappable - h.painted)} after the first frame)`);
  row('from cache: navigation to the first frame', (h) => sec(h.cached));
  row('longest main-thread task until BAŞLA', (h) => `${h.longest} ms`);
  const l = m.lighthouse;
  console.log(`\nLighthouse 11.7.1, mobile, default throttling, python http.server, the median run of ${RUNS} by Performance:\n`);
  console.log('| Performance | Accessibility | Best Practices | PWA | total byte weight | requests | FCP | LCP | TBT | TTI |');
  console.log('| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |');
  console.log(`| ${l.performance} | ${l.accessibility} | ${l.bestPractices} | ${l.pwa} | ${kib(l.bytes)} | ${l.requests} | ` +
    `${sec(l.fcp)} | ${sec(l.lcp)} | ${Math.round(l.tbt)} ms | ${sec(l.tti)} |`);
  console.log(`\nAudits under 0.9: ${l.failing.join(', ') || 'none'}`);
}
