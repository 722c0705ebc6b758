// Touch, pen and mouse reach the game as pointer events in device pixels of the canvas; the game
// maps them into its layout and makes a tap of a press and release on the same button. Keys go to
// the game by their KeyboardEvent.code, for a phone with a keyboard or a desktop browser.
export const POINTER_DOWN = 0, POINTER_UP = 1, POINTER_CANCEL = 2;

export function connectInput(canvas, game, onFirstTap) {
  let first = true;
  const at = (e) => {
    const box = canvas.getBoundingClientRect();
    const scaleX = box.width > 0 ? canvas.width / box.width : 1;
    const scaleY = box.height > 0 ? canvas.height / box.height : 1;
    return [(e.clientX - box.left) * scaleX, (e.clientY - box.top) * scaleY];
  };
  const send = (kind) => (e) => {
    if (!e.isPrimary) return;
    e.preventDefault();
    if (kind === POINTER_DOWN && first) {
      first = false;
      onFirstTap();
    }
    const [x, y] = at(e);
    game.pointer(kind, x, y);
  };
  canvas.addEventListener('pointerdown', send(POINTER_DOWN));
  canvas.addEventListener('pointerup', send(POINTER_UP));
  canvas.addEventListener('pointercancel', send(POINTER_CANCEL));
  // No menu on a long press, no zoom on a double tap, no page scroll when a finger slides.
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  for (const name of ['touchstart', 'touchmove', 'touchend', 'dblclick', 'gesturestart']) {
    canvas.addEventListener(name, (e) => e.preventDefault(), { passive: false });
  }
  // A key the game takes (Enter, Escape, the arrows, Tab, the option letters ...) does only that:
  // no page scroll, no focus moving out of the canvas. The browser's shortcuts stay the browser's.
  addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    if (game.key(e.code, e.shiftKey, e.repeat)) e.preventDefault();
  });
}
