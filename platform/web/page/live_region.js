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

// A second, visually hidden region for notices said once as they come (the countdown's last ten
// seconds, the request to turn the phone), so that they do not make the first read out its whole
// screen again.
export class NoticeRegion {
  constructor() {
    this.element = document.createElement('div');
    this.element.id = 'uyari';
    this.element.className = 'gizli';
    this.element.setAttribute('role', 'status');
    this.element.setAttribute('aria-live', 'assertive');
    document.body.append(this.element);
    this.said = []; // for the page's tests
  }

  say(text) {
    this.said.push(text);
    // Emptied first: the same notice again is still news.
    this.element.textContent = '';
    requestAnimationFrame(() => (this.element.textContent = text));
  }
}
