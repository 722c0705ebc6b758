// The page a player opens: keeps the build for offline play, then starts the game on the canvas.
import { launch, showMessage } from './game_page.js';
import { MovePanel, keepSavesAfterFirstSave, takeCodeFromAddress } from './move.js';

// A link from another device's QR code carries its game after '#'; it leaves the address bar at once.
const arrivingCode = takeCodeFromAddress();

// Registered once the first screen has come: the offline copy then finds those files in the browser's
// cache, and its own downloads take nothing from what the first screen is waiting for.
function keepForOffline() {
  if (!('serviceWorker' in navigator)) return null;
  return navigator.serviceWorker.register('sw.js').catch(() => {
    // Without it the game still plays; it only needs the network next time.
    return null;
  });
}

// A player who asked the system for less motion gets none, as with the desktop's --reduce-motion.
const lessMotion = window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches;

launch({
  args: lessMotion ? ['--reduce-motion'] : [],
  canvas: document.getElementById('sahne'),
  live: document.getElementById('duyuru'),
  keepForOffline,
}).then((started) => {
  if (!started.started) return;
  keepSavesAfterFirstSave(started.page.folder);
  const panel = new MovePanel(started.module, started.page.folder);
  // The settings screen's move button opens this panel in the page.
  started.page.openMove = () => panel.open();
  // What this device holds is the game's once it has started (a first start writes a new game).
  if (arrivingCode) started.page.playing.then(() => panel.preview(arrivingCode));
  else panel.showLastMove();
}).catch((e) => {
  console.error(e);
  showMessage('Yedi Soru bu tarayıcıda açılamadı.');
});
