// The page a player opens: keeps the build for offline play, then starts the game on the canvas.
import { launch, showMessage } from './game_page.js';

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {
    // Without it the game still plays; it only needs the network next time.
  });
}

// A player who asked the system for less motion gets none, as with the desktop's --reduce-motion.
const lessMotion = window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches;

launch({
  args: lessMotion ? ['--reduce-motion'] : [],
  canvas: document.getElementById('sahne'),
  live: document.getElementById('duyuru'),
}).catch((e) => {
  console.error(e);
  showMessage('Yedi Soru bu tarayıcıda açılamadı.');
});
