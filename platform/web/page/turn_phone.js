// A phone held on its side shows the portrait game as a thin column: the page asks for the phone to
// be turned, over the game, which waits meanwhile (no frame runs, the music holds), and says so
// through the notices for a screen reader. Upright again, the request goes and the game goes on.
export const TURN_REQUEST = 'Telefonu dik tutun: Yedi Soru dik ekranda oynanır. Oyun, telefon dik durunca kaldığı yerden sürer.';

// Sideways as the request means it: wider than tall and under 500 CSS pixels tall. The layout
// viewport's size, which a pinch zoom leaves as it is.
export function sideways() {
  const w = document.documentElement.clientWidth, h = document.documentElement.clientHeight;
  return h < w && h < 500;
}

export function watchTurning(onChange) {
  // A landmark of its own: while it shows, it is all a screen reader finds on the page.
  const box = document.createElement('section');
  box.id = 'cevir';
  box.setAttribute('aria-label', 'Telefonu çevirin');
  box.hidden = true;
  const icon = document.createElement('div');
  icon.className = 'telefon';
  icon.setAttribute('aria-hidden', 'true');
  const words = document.createElement('p');
  words.textContent = TURN_REQUEST;
  box.append(icon, words);
  document.body.append(box);
  let shown = false;
  const check = () => {
    const now = sideways();
    if (now === shown) return;
    shown = now;
    box.hidden = !now;
    onChange(now);
  };
  addEventListener('resize', check);
  addEventListener('orientationchange', check);
  check();
}
