// The page for every player, on a 390 x 844 touch phone: the game played through the browser's
// accessibility tree alone (role and Turkish name), judged by axe-core on every screen; zoom by a
// pinch that taps nothing; the back button as Escape; the quit button starting the game again; the
// request to turn a phone held on its side.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { openBrowser, frames, PHONE, SOURCE } from './browser.mjs';
import { fixtureFiles } from './scenario_launches.mjs';

const require = createRequire(import.meta.url);
const { default: AxeBuilder } = require('@axe-core/playwright');

let b;
before(async () => {
  b = await openBrowser();
});
after(async () => {
  await b.close();
});

const button = (page, name) => page.getByRole('button', { name, exact: true });
const said = (page) => page.textContent('#duyuru');
const log = (page) => page.evaluate(() => window.yedisoruPage.log.join('\n'));

// Past the start screen by its button, once loading is over.
async function startGame(page) {
  await page.goto(b.server.url);
  await button(page, 'BAŞLA').click({ timeout: 20000 });
  await button(page, 'Genel Kültür: BAŞLA').waitFor();
}

// The option the game logged as right, or the one after it, pressed by its name ("A: ...").
async function answer(page, right) {
  await page.waitForFunction(() => /Secenek Doğru Cevabı: \d/.test(window.yedisoruPage.log.join('\n')));
  const lines = (await log(page)).match(/Secenek Doğru Cevabı: \d/g);
  const n = Number(lines[lines.length - 1].slice(-1));
  const letter = 'ABC'[right ? n - 1 : n % 3];
  await page.getByRole('button', { name: new RegExp(`^${letter}: .+`) }).click();
}

async function noViolations(page, screen) {
  const { violations } = await new AxeBuilder({ page }).analyze();
  assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), [], screen);
}

// A player's saves with 12.345 gold (the scenarios' fixture), put in IndexedDB by the driver page.
async function seasonedPlayer(context) {
  const page = await context.newPage();
  await page.goto(b.server.url + 'driver.html');
  const fixture = fixtureFiles(join(SOURCE, 'tests/scenarios/fixtures/kayitli_oyuncu'));
  const result = await page.evaluate((f) => window.playScript({ name: 'bos.scn', script: 'frames 1\n', args: [], fixture: f }), fixture);
  assert.equal(result.code, 0, result.out.join('\n'));
  await page.close();
}

test('a contest from BAŞLA to a collected prize, by role and name alone, with no axe violation on the way', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  await page.goto(b.server.url);
  await button(page, 'BAŞLA').waitFor({ timeout: 20000 });
  assert.match(await said(page), /^Yedi Soru\./);
  await noViolations(page, 'start');
  await button(page, 'BAŞLA').click();
  await button(page, 'Genel Kültür: BAŞLA').waitFor();
  assert.equal(await said(page), 'Kategori seçimi. Altın: 0');
  await noViolations(page, 'categories');

  // Not enough gold for a locked category: the pop-up, and its close control.
  await button(page, 'Popüler Kültür, kilitli. Açmak için “1.000” Altın gerekir').click();
  await button(page, 'Kapat').waitFor();
  assert.match(await said(page), /YETERSİZ ALTIN/);
  await noViolations(page, 'not enough gold');
  await button(page, 'Kapat').click();

  await button(page, 'Genel Kültür: BAŞLA').click();
  await button(page, 'Geri: yarışmadan çık').waitFor();
  await noViolations(page, 'question');
  // The question and its options are said, and every option is a button named by its letter and text.
  const options = await page.getByRole('button', { name: /^[ABC]: / }).evaluateAll((bs) => bs.map((x) => x.getAttribute('aria-label')));
  assert.equal(options.length, 3);
  options.forEach((name, i) => assert.match(name, new RegExp(`^${'ABC'[i]}: (?![ABC]: )\\S`)));
  await answer(page, true);
  await button(page, 'ÖDÜLÜ AL').waitFor();
  assert.match(await said(page), /Ödül/);
  await noViolations(page, 'right answer');
  await button(page, 'ÖDÜLÜ AL').click();
  await button(page, 'Genel Kültür: BAŞLA').waitFor();
  await page.waitForFunction(() => /^Kategori seçimi\. Altın: [1-9]/.test(document.querySelector('#duyuru').textContent));

  // And a wrong answer's pop-up.
  await button(page, 'Genel Kültür: BAŞLA').click();
  await answer(page, false);
  await button(page, 'ÖDÜLÜ AL').waitFor();
  await page.waitForFunction(() => window.yedisoruPage.log.includes('Cevap Yanlış!') || /Yanlış/.test(document.querySelector('#duyuru').textContent));
  await noViolations(page, 'wrong answer');
  await context.close();
});

test('a phone set to another language groups the gold as that language does', async () => {
  const context = await b.browser.newContext({ ...PHONE, locale: 'en-US' });
  const page = await context.newPage();
  await startGame(page);
  await button(page, 'Popüler Kültür, kilitli. Açmak için “1,000” Altın gerekir').waitFor();
  await context.close();
});

test('an item bought in the settings by role and name, every settings page without an axe violation', async () => {
  const context = await b.phone();
  await seasonedPlayer(context);
  const page = await context.newPage();
  await startGame(page);
  await button(page, 'Ayarlar').click();
  await button(page, 'Geri').waitFor();
  assert.match(await said(page), /^Ayarlar\. Altın: 12\.345/);
  await noViolations(page, 'settings');
  // The sound is a switch; in this player's saves it is off.
  const sound = page.getByRole('switch', { name: 'Ses' });
  assert.equal(await sound.getAttribute('aria-checked'), 'false');
  assert.equal(await page.getByRole('switch', { name: 'Süresiz oyun', exact: true }).getAttribute('aria-checked'), 'false');
  await sound.click();
  await page.waitForFunction(() => document.querySelector('#dugmeler [role=switch]').getAttribute('aria-checked') === 'true');

  const pages = await page.getByRole('button', { name: /: DEĞİŞTİR$/ }).evaluateAll((bs) => bs.map((x) => x.getAttribute('aria-label')));
  assert.equal(pages.length, 5);
  for (const name of pages) {
    await button(page, name).click();
    await button(page, 'TAMAM').waitFor();
    await noViolations(page, name);
    await button(page, 'TAMAM').click();
    await button(page, 'Geri').waitFor();
  }
  // A control focused as a screen reader focuses it takes Enter itself, not the game's own focus.
  await page.getByRole('switch', { name: 'Ses' }).focus();
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#dugmeler [role=switch]').getAttribute('aria-checked') === 'false');
  // A background bought: its price leaves the wallet, and it can be chosen.
  await button(page, pages[0]).click();
  const buy = page.getByRole('button', { name: /: satın al, \d+ altın$/ }).first();
  const item = (await buy.getAttribute('aria-label')).split(':')[0];
  await buy.click();
  await button(page, `${item}: SEÇ`).click();
  await button(page, 'TAMAM').click();
  await page.waitForFunction(() => /^Ayarlar\. Altın: (?!12\.345)/.test(document.querySelector('#duyuru').textContent));
  await context.close();
});

test('the back button is Escape while a screen has a back control, and the site stays', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  await startGame(page);
  const url = page.url();
  await button(page, 'Ayarlar').click();
  await button(page, 'Geri').waitFor();
  await page.goBack();
  await button(page, 'Genel Kültür: BAŞLA').waitFor();
  assert.equal(page.url(), url);
  // Into a contest and out of it again by the browser's back button.
  await button(page, 'Genel Kültür: BAŞLA').click();
  await button(page, 'Geri: yarışmadan çık').waitFor();
  await page.goBack();
  await button(page, 'Genel Kültür: BAŞLA').waitFor();
  assert.equal(page.url(), url);
  await context.close();
});

test('the quit button starts the game again at its start screen, the saves as they were', async () => {
  const context = await b.phone();
  await seasonedPlayer(context);
  const page = await context.newPage();
  await startGame(page);
  assert.equal(await said(page), 'Kategori seçimi. Altın: 12.345');
  await button(page, 'Oyundan çık').click();
  await button(page, 'BAŞLA').waitFor({ timeout: 20000 });
  assert.equal(await page.isHidden('#mesaj'), true);
  await button(page, 'BAŞLA').click();
  await button(page, 'Genel Kültür: BAŞLA').waitFor();
  assert.equal(await said(page), 'Kategori seçimi. Altın: 12.345');
  await context.close();
});

test('a pinch taps nothing and the page may be zoomed; the layout stays as it was', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  await startGame(page);
  const layout = () => page.locator('#dugmeler button').evaluateAll((bs) => bs.map((x) => x.getAttribute('aria-label') + x.style.cssText));
  const before = await layout();
  const cdp = await context.newCDPSession(page);
  // Two fingers on the card that a tap starts a contest from, the second a moment after the first,
  // spread apart and lifted.
  const card = await button(page, 'Genel Kültür: BAŞLA').boundingBox();
  const [x, y] = [card.x + card.width / 2, card.y + card.height / 2];
  const finger = (id, dx) => ({ x: x + dx, y, id, radiusX: 5, radiusY: 5, force: 1 });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [finger(1, -10)] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [finger(1, -10), finger(2, 10)] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [finger(1, -60), finger(2, 60)] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [finger(1, -60)] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await frames(page, 20);
  assert.doesNotMatch(await log(page), /Secenek Doğru Cevabı/, 'the pinch started a contest');
  // The viewport lets the page be zoomed (headless Chromium synthesises a pinch only as a touchpad's).
  await cdp.send('Input.synthesizePinchGesture', { x, y, scaleFactor: 2, gestureSourceType: 'default' });
  await frames(page, 10);
  assert.ok(await page.evaluate(() => window.visualViewport.scale) > 1.5, 'the page did not zoom');
  assert.deepEqual(await layout(), before);
  // Zoomed in, a tap still reaches the control under the finger.
  await button(page, 'Genel Kültür: BAŞLA').tap();
  await page.waitForFunction(() => /Secenek Doğru Cevabı/.test(window.yedisoruPage.log.join('\n')));
  await context.close();
});

test('a phone on its side is asked to be turned, over the waiting game, and told so', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  await startGame(page);
  await button(page, 'Genel Kültür: BAŞLA').click();
  await button(page, 'Geri: yarışmadan çık').waitFor();
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForSelector('#cevir:not([hidden])');
  assert.match(await page.textContent('#cevir'), /Telefonu dik tutun/);
  await page.waitForFunction(() => /Telefonu dik tutun/.test(document.querySelector('#uyari').textContent));
  // The game waits: the countdown does not move, and its controls are out of reach.
  const seconds = () => page.evaluate(() => window.yedisoruPage.painter.last.items
    .filter((i) => i.k === 'text').map((i) => i.runs.map((r) => r[0]).join('')).join('|'));
  const held = await seconds();
  await frames(page, 90);
  assert.equal(await seconds(), held);
  assert.equal(await page.getByRole('button').count(), 0);
  await noViolations(page, 'turn the phone');
  await page.screenshot({ path: join(process.env.YEDISORU_SHOTS || '/tmp', 'yatay-telefon.png') });
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForSelector('#cevir', { state: 'hidden' });
  await button(page, 'Geri: yarışmadan çık').waitFor();
  await context.close();
});

test('the countdown says once that ten seconds are left', async () => {
  const context = await b.phone();
  const page = await context.newPage();
  // The page's clock is the tests' to move: fifty seconds of a contest pass in moments.
  await page.clock.install();
  await startGame(page);
  await button(page, 'Genel Kültür: BAŞLA').click();
  await button(page, 'Geri: yarışmadan çık').waitFor();
  const notices = () => page.evaluate(() => window.yedisoruPage.notices.said);
  await page.clock.runFor(45000);
  assert.deepEqual(await notices(), []);
  await page.clock.runFor(8000);
  assert.deepEqual(await notices(), ['10 saniye kaldı']);
  await page.clock.runFor(5000);
  assert.deepEqual(await notices(), ['10 saniye kaldı']);
  await context.close();
});
