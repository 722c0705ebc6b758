// Draws the installable page's icons from the game's own logo: the logo on the teal of the game's
// backgrounds, once filling the square (32, 192 and 512 px) and once inside the round safe zone that a
// phone's launcher may cut a maskable icon to. Run after the logo changes; the PNGs are committed.
// Usage: node platform/web/tools/make_icons.mjs   (from the source folder; needs tests/web's npm ci)
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../../../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const logo = readFileSync('assets/Preloader/Logo.svg', 'utf8');
const inner = logo.replace(/^[\s\S]*?<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '');
const [logoW, logoH] = [600, 420];

// `logoWidth` of 512: how much of the square the logo spans.
function icon(logoWidth, rounded) {
  const s = logoWidth / logoW;
  const x = (512 - logoWidth) / 2, y = (512 - logoH * s) / 2;
  const corner = rounded ? 96 : 0;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="512" gradientUnits="userSpaceOnUse">
<stop offset="0%" stop-color="#0E93A2"/><stop offset="55%" stop-color="#006878"/><stop offset="100%" stop-color="#00333D"/>
</linearGradient></defs>
<rect width="512" height="512" rx="${corner}" fill="url(#bg)"/>
<g transform="translate(${x} ${y}) scale(${s})">${inner}</g></svg>`;
}

const icons = [
  // The plain icon is shown as it is: rounded corners of its own, the logo large.
  // The 32 px one is the tab's icon: a first visit fetches it while the game's files are coming.
  { svg: icon(440, true), files: [['assets/web/icon-32.png', 32], ['assets/web/icon-192.png', 192], ['assets/web/icon-512.png', 512]] },
  // A maskable icon is cut by the launcher: full bleed, the logo within the central circle of 80 %.
  { svg: icon(330, false), files: [['assets/web/icon-maskable-512.png', 512]] },
];

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
});
try {
  for (const { svg, files } of icons) {
    for (const [file, size] of files) {
      const page = await browser.newPage({ viewport: { width: size, height: size } });
      await page.setContent(`<body style="margin:0;background:transparent">
<img style="display:block;width:${size}px;height:${size}px" src="data:image/svg+xml;base64,${Buffer.from(svg).toString('base64')}"></body>`);
      await page.waitForFunction(() => document.images[0].complete);
      writeFileSync(file, await page.screenshot({ omitBackground: true }));
      await page.close();
    }
  }
} finally {
  await browser.close();
}
