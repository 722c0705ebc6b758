// The data folder lives in IndexedDB. The game writes to an in-memory copy; every finished write
// (a save is written to a temporary file and renamed over the old one) sends the folder to
// IndexedDB at once, and so does hiding or closing the page. A sync that fails logs one line and is
// tried again at the next write.

export const DATA_FOLDER = '/YediSoru';

export class SavedFolder {
  constructor(FS, log) {
    this.FS = FS;
    this.log = log;
    this.running = false;
    this.again = false;
    this.waiting = [];
    this.lastOk = true;
  }

  // Before the game starts: mounts the folder and fills it from IndexedDB.
  load() {
    const { FS } = this;
    FS.mkdir(DATA_FOLDER);
    FS.mount(FS.filesystems.IDBFS, {}, DATA_FOLDER);
    return new Promise((resolve, reject) => {
      FS.syncfs(true, (err) => (err ? reject(new Error('kayıtlar okunamadı: ' + err)) : resolve()));
    });
  }

  // Every change of the folder that a save makes ends in one of these calls.
  watchWrites() {
    const { FS } = this;
    const inFolder = (path) => typeof path === 'string' && path.startsWith(DATA_FOLDER + '/');
    const after = (name, pathOf) => {
      const original = FS[name];
      FS[name] = (...args) => {
        const result = original.apply(FS, args);
        if (inFolder(pathOf(args))) this.syncSoon();
        return result;
      };
    };
    after('rename', (a) => a[1]);
    after('unlink', (a) => a[0]);
    after('rmdir', (a) => a[0]);
    after('mkdir', (a) => a[0]);
    // A file written in place rather than renamed: its close ends the write.
    after('close', (a) => (a[0] && (a[0].flags & 3) !== 0 ? a[0].path : null));
    const flush = () => this.syncSoon();
    addEventListener('pagehide', flush);
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') flush();
    });
  }

  // Once the game's code in progress has returned: a sync lists the folder first and reads the files
  // later, so it must not start while a save still has its temporary file open.
  syncSoon() {
    if (this.soon) return;
    this.soon = true;
    queueMicrotask(() => {
      this.soon = false;
      this.sync();
    });
  }

  // Sends the folder to IndexedDB; calls during a sync are folded into one more sync after it.
  sync() {
    if (this.running) {
      this.again = true;
      return;
    }
    this.running = true;
    this.again = false;
    this.FS.syncfs(false, (err) => {
      this.running = false;
      this.lastOk = !err;
      if (err) this.log('kayıt: tarayıcıya yazılamadı, bir sonraki kayıtta yeniden denenecek (' + err + ')');
      if (this.again) {
        this.sync();
        return;
      }
      const waiting = this.waiting;
      this.waiting = [];
      waiting.forEach((resolve) => resolve(!err));
    });
  }

  // Resolves once everything written so far is in IndexedDB (true) or the last try failed (false).
  settled() {
    if (!this.running && !this.soon) return Promise.resolve(this.lastOk);
    return new Promise((resolve) => this.waiting.push(resolve));
  }
}
