// The game's controls as real buttons over the canvas, for a screen reader and for whatever finds
// controls by their role and name: one element for each button a tap would reach, in reading order,
// named in Turkish, lying exactly over the button it stands for. The elements are invisible; a finger
// or a mouse on one is handled as on the canvas (the game's own tap), and a press with no pointer
// behind it (a screen reader's, a keyboard's) asks the game to tap that button.
export class ControlLayer {
  constructor(canvas, press) {
    this.canvas = canvas;
    this.press = press; // (index) => the game taps the button of the element at that place
    this.controls = [];
    // The page's main landmark: what a screen reader lands on is the game's controls.
    this.element = document.createElement('main');
    this.element.id = 'dugmeler';
    this.element.setAttribute('aria-label', 'Yedi Soru');
    canvas.after(this.element);
    this.pointerTapped = false;
    this.element.addEventListener('pointerdown', () => (this.pointerTapped = false));
    this.element.addEventListener('pointerup', () => (this.pointerTapped = true));
    addEventListener('resize', () => this.place());
  }

  // From the game: [{name, role, checked, r: [x, y, w, h] in the canvas's device pixels}, ...].
  set(controls) {
    this.controls = controls;
    const { element } = this;
    while (element.children.length > controls.length) element.lastElementChild.remove();
    while (element.children.length < controls.length) element.append(this.makeButton());
    controls.forEach((c, i) => {
      // Kept by place, not remade: a switch that turns keeps a screen reader's focus on it.
      const b = element.children[i];
      if (b.getAttribute('aria-label') !== c.name) b.setAttribute('aria-label', c.name);
      if (c.role === 'switch') {
        b.setAttribute('role', 'switch');
        b.setAttribute('aria-checked', c.checked ? 'true' : 'false');
      } else if (b.hasAttribute('role')) {
        b.removeAttribute('role');
        b.removeAttribute('aria-checked');
      }
    });
    this.place();
  }

  makeButton() {
    const b = document.createElement('button');
    b.type = 'button';
    b.addEventListener('click', () => {
      // The pointer's press and release already reached the game through the canvas's path.
      if (this.pointerTapped) {
        this.pointerTapped = false;
        return;
      }
      this.press([...this.element.children].indexOf(b));
    });
    return b;
  }

  // Device pixels of the canvas to CSS pixels of the page, as the canvas is laid out now.
  place() {
    const box = this.canvas.getBoundingClientRect();
    if (!this.canvas.width || !box.width) return;
    const s = box.width / this.canvas.width;
    this.controls.forEach((c, i) => {
      const st = this.element.children[i].style;
      const [x, y, w, h] = c.r;
      st.left = `${box.left + x * s}px`;
      st.top = `${box.top + y * s}px`;
      st.width = `${w * s}px`;
      st.height = `${h * s}px`;
    });
  }

  // Out of reach while the game waits under the request to turn the phone.
  setInert(on) {
    this.element.inert = on;
    this.element.setAttribute('aria-hidden', on ? 'true' : 'false');
  }
}
