// Photographs the category screen and the statistics pages in the phone's browser, for a person to look at: the data folder
// of a played game (e.g. after tools/stats_soak.py) goes into IndexedDB, then the page is played to
// the statistics and the missed questions, at 390 x 844 and at 320 x 568. Also prints what the live
// region says on each.
//   node stats_pictures.mjs DATA_FOLDER OUT_FOLDER
import { join } from 'node:path';
import { openBrowser, frames, start, touch } from './browser.mjs';
import { fixtureFiles } from './scenario_launches.mjs';

const [data, out] = process.argv.slice(2);
if (!data || !out) {
  console.error('usage: node stats_pictures.mjs DATA_FOLDER OUT_FOLDER');
  process.exit(2);
}

const b = await openBrowser();
try {
  for (const [width, height] of [[390, 844], [320, 568]]) {
    const context = await b.browser.newContext({
      viewport: { width, height }, deviceScaleFactor: 3, isMobile: true, hasTouch: true, locale: 'tr-TR',
    });
    const seed = await context.newPage();
    await seed.goto(b.server.url + 'driver.html');
    const seeded = await seed.evaluate((l) => window.playScript(l),
      { name: 'tohum.scn', script: 'frames 1\n', args: [], fixture: fixtureFiles(data) });
    if (seeded.code !== 0 || !seeded.saved) throw new Error('the data did not reach IndexedDB: ' + seeded.out.join('\n'));
    await seed.close();

    const page = await context.newPage();
    await page.goto(b.server.url);
    await start(page);
    const said = () => page.evaluate(() => document.getElementById('duyuru').textContent);
    await frames(page, 30);
    await page.screenshot({ path: join(out, `kategoriler-${width}x${height}.png`) });
    await touch(page, '/Canvas/Kategoriler/IstatistikButonu');
    await frames(page, 30);
    await page.screenshot({ path: join(out, `istatistikler-${width}x${height}.png`) });
    console.log(`${width}x${height} statistics:\n${await said()}\n`);
    await touch(page, '/Canvas/Istatistikler/YanlislarimButonu');
    await frames(page, 10);
    await page.screenshot({ path: join(out, `yanlislarim-${width}x${height}.png`) });
    console.log(`${width}x${height} missed:\n${await said()}\n`);
    await context.close();
  }
} finally {
  await b.close();
}
