// Touch, pen and mouse reach the game as pointer events in device pixels of the canvas; the game
// maps them into its layout and makes a tap of a press and release on the same button. Keys go to
// the game by their KeyboardEvent.code, for a phone with a keyboard or a desktop browser.
export const POINTER_DOWN = 0, POINTER_UP = 1, POINTER_CANCEL = 2;

export function connectInput(surfaces, canvas, game, onFirstTap) {
  let first = true;
  const at = (e) => {
    const box = canvas.getBoundingClientRect();
    const scaleX = box.width > 0 ? canvas.width / box.width : 1;
    const scaleY = box.height > 0 ? canvas.height / box.height : 1;
    return [(e.clientX - box.left) * scaleX, (e.clientY - box.top) * scaleY];
  };
  // A second finger makes a pinch, never a tap: the first finger's press is called off, and nothing
  // more reaches the game until every finger is up.
  const down = new Set();
  let pinching = false;
  const send = (kind) => (e) => {
    if (kind === POINTER_DOWN) down.add(e.pointerId);
    else down.delete(e.pointerId);
    if (kind === POINTER_DOWN && down.size > 1 && !pinching) {
      pinching = true;
      game.pointer(POINTER_CANCEL, 0, 0);
    }
    if (pinching) {
      if (down.size === 0) pinching = false;
      return;
    }
    if (!e.isPrimary) return;
    if (kind === POINTER_DOWN && first) {
      first = false;
      onFirstTap();
    }
    const [x, y] = at(e);
    game.pointer(kind, x, y);
  };
  for (const surface of surfaces) {
    surface.addEventListener('pointerdown', send(POINTER_DOWN));
    surface.addEventListener('pointerup', send(POINTER_UP));
    surface.addEventListener('pointercancel', send(POINTER_CANCEL));
    // No menu on a long press; the page's touch-action keeps the browser's zoom for a pinch only, so
    // a finger that slides neither scrolls the page nor calls the tap off.
    surface.addEventListener('contextmenu', (e) => e.preventDefault());
  }
  // A key the game takes (Enter, Escape, the arrows, Tab, the option letters ...) does only that:
  // no page scroll, no focus moving out of the canvas. The browser's shortcuts stay the browser's.
  addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    // Enter or Space on one of the controls over the canvas (a screen reader's focus) presses that
    // control, as the browser does for a button, not the one the game's own focus stands on.
    const onControl = surfaces.some((s) => s !== canvas && s.contains(e.target));
    if (onControl && ['Enter', 'NumpadEnter', 'Space'].includes(e.code)) return;
    if (game.key(e.code, e.shiftKey, e.repeat)) e.preventDefault();
  });
}
