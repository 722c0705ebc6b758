// Debian's chromium through playwright-core, in the phone context every browser test uses, and the
// pages served on 127.0.0.1 (the site folder, with the tests' own pages beside it).
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { serve } from './server.mjs';
import assert from 'node:assert/strict';
import { sceneRect, centreOnPage } from './scene_rects.mjs';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

export const SOURCE = fileURLToPath(new URL('../..', import.meta.url));
export const SITE = process.env.YEDISORU_SITE || SOURCE + 'build/web/site';
export const PHONE = {
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true, locale: 'tr-TR',
};

export async function openBrowser() {
  const server = await serve([SITE, SOURCE + 'tests/web/pages']);
  const browser = await chromium.launch({
    executablePath: process.env.YEDISORU_CHROMIUM || '/usr/bin/chromium',
    // Chromium's sandbox refuses to start as root.
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
  return {
    server,
    browser,
    phone: () => browser.newContext(PHONE),
    close: async () => {
      await browser.close();
      await server.close();
    },
  };
}

// Lets the page draw `n` animation frames: in a page, time passes only through its frames.
export async function frames(page, n) {
  await page.evaluate((count) => new Promise((resolve) => {
    let left = count;
    const step = () => (--left <= 0 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), n);
}

// Until the canvas's last frame shows a text.
export const shows = (page, text) =>
  page.waitForFunction((t) => {
    const p = window.yedisoruPage && window.yedisoruPage.painter;
    return !!p && !!p.last && p.last.items.some((i) => i.k === 'text' && i.runs.some((r) => r[0].includes(t)));
  }, text, { timeout: 20000 });

// Taps the centre of a scene object with a finger.
export async function touch(page, path) {
  const { x, y } = centreOnPage(sceneRect(SOURCE + 'assets/scene.json', path), page.viewportSize());
  await page.touchscreen.tap(x, y);
}

// Past the preloader: its start button works once loading is over, so it is tapped, frames later
// again, until the preloader's logo has gone from the canvas.
const START = '/Canvas/OnYukleyici/BaslatButonu';
export async function start(page) {
  await shows(page, 'BAŞLA');
  for (let i = 0; i < 60; i++) {
    await touch(page, START);
    await frames(page, 10);
    const gone = await page.evaluate(() =>
      !window.yedisoruPage.painter.last.items.some((i) => i.file && i.file.includes('Preloader/Logo')));
    if (gone) return;
  }
  assert.fail('the start button never took the tap');
}

