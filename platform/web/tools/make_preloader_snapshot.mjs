// Photographs the preloader's first frame with the desktop game's own offscreen mode, at the layout's
// 1080 x 1920, and writes it as the picture the page shows from the moment it opens until the game's
// canvas has a frame of its own (assets/web/onyukleyici.webp). A WebP: the PNG is 360 KB, the
// WebP a twelfth of that. Run after the preloader changes; the picture is committed, and the browser
// tests check it against the game's first frame.
// Usage: node platform/web/tools/make_preloader_snapshot.mjs [GAME]   (from the source folder; GAME
// is a native build's yedisoru, build/release/app/yedisoru by default; needs tests/web's npm ci)
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const require = createRequire(new URL('../../../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

export const SNAPSHOT = 'assets/web/onyukleyici.webp';
const QUALITY = 0.65;

// The desktop game's first frame as PNG bytes: a fresh data folder, nothing of the home folder read.
export function firstFramePng(game) {
  const scratch = mkdtempSync(join(tmpdir(), 'yedisoru-snapshot-'));
  try {
    writeFileSync(join(scratch, 'first.scn'), 'frames 1\nscreenshot first.png\n');
    const run = spawnSync(resolve(game), ['--offscreen', '--seed', '1', '--locale', 'tr_TR', '--window', '1080x1920',
      '--data-dir', join(scratch, 'data'), '--script', join(scratch, 'first.scn')], { cwd: scratch, encoding: 'utf8',
      env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy', SDL_RENDER_DRIVER: 'software',
        XDG_DATA_HOME: join(scratch, 'xdg'), XDG_CACHE_HOME: join(scratch, 'cache') } });
    if (run.status !== 0) throw new Error(`${game}: ${run.error || ''}${run.stdout}${run.stderr}`);
    return readFileSync(join(scratch, 'first.png'));
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

async function main() {
  const png = firstFramePng(process.argv[2] || 'build/release/app/yedisoru');
  const browser = await chromium.launch({
    executablePath: process.env.YEDISORU_CHROMIUM || '/usr/bin/chromium',
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
  try {
    const page = await browser.newPage();
    const url = await page.evaluate(async ([b64, quality]) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + b64;
      await image.decode();
      const canvas = document.createElement('canvas');
      [canvas.width, canvas.height] = [image.naturalWidth, image.naturalHeight];
      canvas.getContext('2d').drawImage(image, 0, 0);
      return canvas.toDataURL('image/webp', quality);
    }, [png.toString('base64'), QUALITY]);
    if (!url.startsWith('data:image/webp')) throw new Error('this chromium writes no WebP');
    writeFileSync(SNAPSHOT, Buffer.from(url.split(',')[1], 'base64'));
  } finally {
    await browser.close();
  }
}

if (import.meta.url === `file://${process.argv[1]}`) await main();
