// The music loops through the browser's audio. Browsers refuse sound before the player's first tap,
// so nothing plays until then; the game's global pause and a hidden page both silence the loop, and
// it goes on where it stopped when both are over.
export class MusicPlayer {
  // `arrived` settles once the sounds that follow the first frame are in the packaged files; before
  // that such a file is there but empty.
  constructor(readFile, arrived = Promise.resolve()) {
    this.readFile = readFile; // a file of the game's packaged assets, as bytes
    this.arriving = true;
    arrived.then(() => {
      this.arriving = false;
      this.apply();
    });
    this.clip = '';
    this.paused = false;
    this.unlocked = false;
    this.hidden = document.visibilityState === 'hidden';
    this.held = false; // the phone is on its side and the game waits
    this.element = null;
    this.urls = new Map();
    this.oneShots = new Set(); // one-shot sounds playing now
    document.addEventListener('visibilitychange', () => {
      this.hidden = document.visibilityState === 'hidden';
      this.apply();
    });
  }

  // From the game: the clip that should play now ('' for none) and the global pause.
  set(clip, paused) {
    if (clip !== this.clip) {
      this.clip = clip;
      if (this.element) {
        this.element.pause();
        this.element = null;
      }
    }
    this.paused = paused;
    this.apply();
  }

  // While the game waits for the phone to be turned upright, its music waits too.
  hold(on) {
    this.held = on;
    this.apply();
  }

  // From the first tap on: the player's gesture lets the page make sound.
  unlock() {
    if (this.unlocked) return;
    this.unlocked = true;
    this.apply();
  }

  apply() {
    // A one-shot sound belongs to its moment: the pause or a hidden page cuts it, for good.
    if (this.paused || this.hidden || this.held) {
      for (const element of this.oneShots) element.pause();
      this.oneShots.clear();
    }
    const wanted = this.unlocked && !this.paused && !this.hidden && !this.held && this.clip !== '';
    if (!wanted) {
      if (this.element) this.element.pause();
      return;
    }
    if (!this.element) {
      const url = this.urlOf(this.clip);
      if (!url) return; // played once it has come
      this.element = new Audio(url);
      this.element.loop = true;
    }
    if (this.element.paused) this.element.play().catch(() => {});
  }

  // The clip's bytes as an address for an audio element; none while they are still on their way.
  urlOf(file) {
    if (!this.urls.has(file)) {
      const bytes = this.readFile(file);
      if (bytes.length === 0 && this.arriving) return null;
      const type = file.endsWith('.wav') ? 'audio/wav' : 'audio/ogg';
      this.urls.set(file, URL.createObjectURL(new Blob([bytes], { type })));
    }
    return this.urls.get(file);
  }

  // A one-shot sound the game has started (never under its pause: the game does not start one then).
  // Before the first tap, or on a hidden page, it is dropped, not kept for later.
  playOnce(file) {
    const url = this.unlocked && !this.hidden && !this.held ? this.urlOf(file) : null;
    if (!url) return;
    const element = new Audio(url);
    this.oneShots.add(element);
    element.addEventListener('ended', () => this.oneShots.delete(element));
    element.play().catch(() => this.oneShots.delete(element));
  }

  // What a player hears now: the clip, and whether it sounds.
  state() {
    return { clip: this.clip, sounding: !!this.element && !this.element.paused };
  }
}
