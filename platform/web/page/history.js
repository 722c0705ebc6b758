// The browser's back button is the game's Escape: while the screen has a control that Escape presses
// (a back button, a pop-up's close), the page keeps one history entry of its own on top, so that
// going back presses that control instead of leaving the site. Without one, back leaves as usual.
export class BackButton {
  constructor(pressEscape) {
    this.pressEscape = pressEscape;
    this.pushed = false; // our entry is on top
    this.dropping = false; // our entry is being taken off, as the screen lost its back control
    this.wanted = false;
    addEventListener('popstate', () => {
      this.pushed = false;
      if (this.dropping) {
        this.dropping = false;
      } else {
        this.pressEscape();
      }
      this.apply();
    });
  }

  // From the game, whenever its controls change: whether Escape presses one of them now.
  setHasBack(hasBack) {
    this.wanted = hasBack;
    this.apply();
  }

  apply() {
    if (this.dropping) return; // settles at its popstate
    if (this.wanted && !this.pushed) {
      history.pushState({ yediSoru: 'geri' }, '');
      this.pushed = true;
    } else if (!this.wanted && this.pushed) {
      this.dropping = true;
      history.back();
    }
  }
}
