// The page a player opens: keeps the build for offline play, then starts the game on the canvas.
import { launch, showMessage } from './game_page.js';

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {
    // Without it the game still plays; it only needs the network next time.
  });
}

launch({
  canvas: document.getElementById('sahne'),
  live: document.getElementById('duyuru'),
}).catch((e) => {
  console.error(e);
  showMessage('Yedi Soru bu tarayıcıda açılamadı.');
});
