// How much of the game has come over the network, shown on the picture of the preloader until the
// game's own frame takes its place: a thin line under the picture's bar and the kilobytes beside it.
// The picture's bar itself stays empty, as the game's first frame has it; the game fills that one.

// The picture is 1080 x 1920, letterboxed into the screen as the game letterboxes its layout.
const LINE = { left: 140, top: 1478, width: 800, height: 8 };
const LABEL = { top: 1582, height: 40 };

const percentOf = (v, whole) => `${(100 * v) / whole}%`;
// Kilobytes grouped by thousands with a dot, as Turkish writes them. Not toLocaleString: the page's
// first locale call readies the browser's locale data, and the bar is shown before anything else.
export const kilobytes = (n) => String(Math.round(n / 1024)).replace(/\B(?=(\d{3})+$)/g, '.');

export class LoadingBar {
  constructor(arrivals) {
    const frame = document.createElement('div');
    frame.setAttribute('aria-hidden', 'true');
    Object.assign(frame.style, {
      position: 'fixed', left: '50%', top: '50%', transform: 'translate(-50%, -50%)', pointerEvents: 'none',
      width: 'min(100vw, calc(100vh * 9 / 16))', aspectRatio: '9 / 16', zIndex: '0',
    });
    const track = document.createElement('div');
    Object.assign(track.style, {
      position: 'absolute', left: percentOf(LINE.left, 1080), top: percentOf(LINE.top, 1920),
      width: percentOf(LINE.width, 1080), height: percentOf(LINE.height, 1920), minHeight: '2px',
      background: 'rgba(0, 38, 46, 0.6)', borderRadius: '4px', overflow: 'hidden',
    });
    this.fill = document.createElement('div');
    Object.assign(this.fill.style, {
      width: '100%', height: '100%', background: '#FFB347', transformOrigin: 'left', transform: 'scaleX(0)',
    });
    this.label = document.createElement('div');
    Object.assign(this.label.style, {
      position: 'absolute', left: '0', width: '100%', top: percentOf(LABEL.top, 1920),
      height: percentOf(LABEL.height, 1920), color: '#fff', textAlign: 'center',
      // The system's own face: the game's would be fetched for it, sharing the line with the game's
      // code, and its text held back until it came.
      font: '400 min(3.6vw, calc(100vh * 0.020)) sans-serif', opacity: '0.85',
    });
    track.append(this.fill);
    frame.append(track, this.label);
    document.body.append(frame);
    this.frame = frame;
    this.show(arrivals.received, arrivals.total);
    arrivals.onChange((received, total) => this.show(received, total));
  }

  show(received, total) {
    if (!this.frame) return;
    const part = total > 0 ? Math.min(received / total, 1) : 0;
    this.fill.style.transform = `scaleX(${part})`;
    this.label.textContent = `${kilobytes(Math.min(received, total))} / ${kilobytes(total)} KB`;
  }

  remove() {
    if (this.frame) this.frame.remove();
    this.frame = null;
  }
}
