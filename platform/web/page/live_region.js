// A visually hidden aria-live region: what the canvas shows of a question and its outcome, as text a
// screen reader reads out when it changes.
export class LiveRegion {
  constructor(element) {
    this.element = element;
    this.text = '';
  }

  say(text) {
    if (!this.element || text === this.text) return;
    this.text = text;
    this.element.textContent = text;
  }
}
