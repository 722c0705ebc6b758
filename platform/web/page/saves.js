// The data folder lives in IndexedDB. The game writes to an in-memory copy; every finished write
// (a save is written to a temporary file and renamed over the old one) sends what changed to
// IndexedDB at once, and so does hiding or closing the page.
//
// Only what this tab wrote or removed is sent: a sync never deletes a file it did not remove itself,
// whatever else IndexedDB holds. A sync that fails (the storage full, the database cleared under the
// page, the connection lost) is logged once, and tried again, later and later, until it lands; a lost
// connection is opened afresh, and a database found empty gets the whole folder back. The records
// keep the shape emscripten's IDBFS reads at the next load.

export const DATA_FOLDER = '/YediSoru';

const STORE = 'FILE_DATA';
// IDBFS's own version of the database: a load through it must find the store as it left it.
const DB_VERSION = 21;
// Milliseconds before each further try of a failed sync; the last one repeats.
const RETRY_DELAYS = [500, 1000, 2000, 5000, 10000, 30000];

export const STORAGE_FULL_MESSAGE =
  'Tarayıcıda yer kalmadı: ilerlemeniz şimdilik kaydedilemiyor. Yer açılınca kendiliğinden kaydedilir.';

// A message over the top of the game that leaves it playable (taps go through it to the game): the
// storage trouble is not the player's to wait on.
function noticeBar() {
  let bar = null;
  return (text) => {
    if (typeof document === 'undefined') return;
    if (!text) {
      if (bar) bar.hidden = true;
      return;
    }
    if (!bar) {
      bar = document.createElement('div');
      bar.id = 'kayit-uyarisi';
      bar.setAttribute('role', 'status');
      Object.assign(bar.style, {
        position: 'fixed', left: '0', right: '0', top: '0', zIndex: '2', padding: '0.4em 0.8em',
        background: '#FF6000E6', color: '#fff', font: '0.8em/1.35 "YediSoru Sans", sans-serif', textAlign: 'center',
        pointerEvents: 'none',
      });
      document.body.appendChild(bar);
    }
    bar.textContent = text;
    bar.hidden = false;
  };
}

function isQuotaError(err) {
  return !!err && (err.name === 'QuotaExceededError' || err.name === 'StorageFullError');
}

// IndexedDB opened while the game's code is still on its way: IDBFS keeps the connection, and the
// load finds it open rather than wait for it after the runtime has started. Settles either way; a
// failure is the load's to report.
export function openSavesEarly(FS) {
  const idbfs = FS && FS.filesystems && FS.filesystems.IDBFS;
  if (!idbfs || !idbfs.getDB) return Promise.resolve();
  return new Promise((resolve) => {
    try {
      idbfs.getDB(DATA_FOLDER, () => resolve());
    } catch (e) {
      resolve();
    }
  });
}

export class SavedFolder {
  constructor(FS, log, tell = noticeBar()) {
    this.FS = FS;
    this.log = log;
    this.tell = tell;
    this.running = false;
    this.again = false;
    this.waiting = [];
    this.lastOk = true;
    // Path -> how many times this tab changed it; a sync forgets a path only if it did not change again
    // while the sync was on its way.
    this.changed = new Map();
    this.db = null;
    this.failures = 0;
    this.retryTimer = null;
    this.retryDelays = RETRY_DELAYS;
  }

  // Before the game starts: mounts the folder and fills it from IndexedDB. The browser is asked to keep
  // the site's storage (not to evict it under pressure); it decides by the site's standing.
  load() {
    const { FS } = this;
    FS.mkdir(DATA_FOLDER);
    FS.mount(FS.filesystems.IDBFS, {}, DATA_FOLDER);
    if (typeof navigator !== 'undefined' && navigator.storage && navigator.storage.persist)
      navigator.storage.persist().catch(() => {});
    return new Promise((resolve, reject) => {
      FS.syncfs(true, (err) => {
        if (err) {
          reject(new Error('kayıtlar okunamadı: ' + err));
          return;
        }
        // The load's connection is IDBFS's, cached for ever; this folder's syncs open their own.
        const idbfs = FS.filesystems.IDBFS;
        if (idbfs.dbs && idbfs.dbs[DATA_FOLDER]) {
          idbfs.dbs[DATA_FOLDER].close();
          delete idbfs.dbs[DATA_FOLDER];
        }
        this.loaded = this.listFolder();
        resolve();
      });
    });
  }

  // Every change of the folder that a save makes ends in one of these calls.
  watchWrites() {
    const { FS } = this;
    const inFolder = (path) => typeof path === 'string' && path.startsWith(DATA_FOLDER + '/');
    // What was written into the folder between the load and now (a test's fixture) is this tab's too.
    const loaded = this.loaded || new Map();
    for (const [path, time] of this.listFolder()) if (loaded.get(path) !== time) this.markChanged(path);
    const after = (name, pathsOf) => {
      const original = FS[name];
      FS[name] = (...args) => {
        const result = original.apply(FS, args);
        const paths = pathsOf(args).filter(inFolder);
        paths.forEach((path) => this.markChanged(path));
        if (paths.length) this.syncSoon();
        return result;
      };
    };
    after('rename', (a) => [a[0], a[1]]);
    after('unlink', (a) => [a[0]]);
    after('rmdir', (a) => [a[0]]);
    after('mkdir', (a) => [a[0]]);
    // A file written in place rather than renamed: its close ends the write.
    after('close', (a) => (a[0] && (a[0].flags & 3) !== 0 ? [a[0].path] : []));
    const flush = () => this.syncSoon();
    addEventListener('pagehide', flush);
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') flush();
    });
  }

  markChanged(path) {
    this.changed.set(path, (this.changed.get(path) || 0) + 1);
  }

  // Every entry below the folder: path -> modification time in milliseconds.
  listFolder() {
    const { FS } = this;
    const found = new Map();
    const walk = (folder) => {
      for (const name of FS.readdir(folder)) {
        if (name === '.' || name === '..') continue;
        const path = folder + '/' + name;
        const stat = FS.stat(path);
        found.set(path, stat.mtime.getTime());
        if (FS.isDir(stat.mode)) walk(path);
      }
    };
    walk(DATA_FOLDER);
    return found;
  }

  // Once the game's code in progress has returned: a save must not be sent while its temporary file
  // is still open.
  syncSoon() {
    if (this.soon) return;
    this.soon = true;
    queueMicrotask(() => {
      this.soon = false;
      this.sync();
    });
  }

  // Sends what changed to IndexedDB; calls during a sync are folded into one more sync after it.
  sync() {
    if (this.running) {
      this.again = true;
      return;
    }
    clearTimeout(this.retryTimer);
    this.retryTimer = null;
    this.running = true;
    this.again = false;
    this.send().then(
      () => this.finished(null),
      (err) => this.finished(err || new Error('bilinmeyen hata')),
    );
  }

  finished(err) {
    this.running = false;
    this.lastOk = !err;
    if (err) {
      // One line for a run of failures; the tries after it are quiet until one lands.
      if (this.failures === 0)
        this.log('kayıt: tarayıcıya yazılamadı, kendiliğinden yeniden denenecek (' + (err.message || err) + ')');
      if (isQuotaError(err)) this.tell(STORAGE_FULL_MESSAGE);
      const delays = this.retryDelays;
      const delay = delays[Math.min(this.failures, delays.length - 1)];
      this.failures++;
      this.retryTimer = setTimeout(() => this.sync(), delay);
    } else if (this.failures > 0) {
      this.log('kayıt: tarayıcıya yeniden yazılabildi');
      this.failures = 0;
      this.tell(null);
    }
    if (this.again) {
      this.sync();
      return;
    }
    const waiting = this.waiting;
    this.waiting = [];
    waiting.forEach((resolve) => resolve(!err));
  }

  async send() {
    const db = await this.connection();
    if (this.changed.size === 0) return;
    const batch = [...this.changed].map(([path, count]) => ({ path, count, entry: this.entryOf(path) }));
    await this.checkRoom(batch);
    await new Promise((resolve, reject) => {
      let transaction;
      try {
        transaction = db.transaction([STORE], 'readwrite');
      } catch (e) {
        // "The database connection is closing": the next try opens another.
        this.forget(db);
        reject(e);
        return;
      }
      const store = transaction.objectStore(STORE);
      for (const { path, entry } of batch) {
        if (entry) store.put(entry, path);
        else store.delete(path);
      }
      transaction.oncomplete = () => resolve();
      // A failed request aborts the transaction; the abort reports it, a full storage's too.
      transaction.onerror = (e) => e.preventDefault();
      transaction.onabort = () => reject(transaction.error || new Error('IndexedDB aktarımı yarıda kesildi'));
    });
    for (const { path, count } of batch) if (this.changed.get(path) === count) this.changed.delete(path);
  }

  // The record IDBFS keeps for a path, or null when the path is gone from the folder.
  entryOf(path) {
    const { FS } = this;
    let stat;
    try {
      stat = FS.stat(path);
    } catch {
      return null;
    }
    if (FS.isDir(stat.mode)) return { timestamp: stat.mtime, mode: stat.mode };
    return { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) };
  }

  // A sync that would not fit in what the browser grants the site is not tried: the player is told.
  async checkRoom(batch) {
    if (typeof navigator === 'undefined' || !navigator.storage || !navigator.storage.estimate) return;
    let estimate;
    try {
      estimate = await navigator.storage.estimate();
    } catch {
      return; // no estimate: the write itself will tell
    }
    const bytes = batch.reduce((sum, { entry }) => sum + (entry && entry.contents ? entry.contents.length : 0), 0);
    if (typeof estimate.quota === 'number' && typeof estimate.usage === 'number' &&
        estimate.usage + bytes > estimate.quota) {
      const err = new Error(`yer yok: ${bytes} bayt gerekli, ${Math.max(0, estimate.quota - estimate.usage)} bayt boş`);
      err.name = 'QuotaExceededError';
      throw err;
    }
  }

  // The open connection, or a new one. A database made afresh here had been cleared under the page: the
  // whole folder goes back into it.
  connection() {
    if (this.db) return Promise.resolve(this.db);
    return new Promise((resolve, reject) => {
      let request;
      try {
        request = indexedDB.open(DATA_FOLDER, DB_VERSION);
      } catch (e) {
        reject(e);
        return;
      }
      let made = false;
      request.onupgradeneeded = () => {
        made = true;
        const db = request.result;
        const store = db.objectStoreNames.contains(STORE)
          ? request.transaction.objectStore(STORE)
          : db.createObjectStore(STORE);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
      };
      request.onsuccess = () => {
        const db = request.result;
        // Closed by the browser (site data cleared, the storage evicted): the database may be gone
        // with everything in it, so a sync soon opens it again and fills it if it comes back empty.
        const lost = () => {
          this.forget(db);
          if (!this.retryTimer && !this.running) this.retryTimer = setTimeout(() => this.sync(), this.retryDelays[0]);
        };
        db.onclose = lost;
        db.onversionchange = () => {
          db.close();
          lost();
        };
        if (made) for (const path of this.listFolder().keys()) this.markChanged(path);
        this.db = db;
        resolve(db);
      };
      request.onerror = (e) => {
        e.preventDefault();
        reject(request.error);
      };
      request.onblocked = () => reject(new Error('IndexedDB başka bir bağlantıca tutuluyor'));
    });
  }

  forget(db) {
    if (this.db === db) this.db = null;
  }

  // Resolves once everything written so far is in IndexedDB (true) or the last try failed (false).
  settled() {
    if (!this.running && !this.soon) return Promise.resolve(this.lastOk);
    return new Promise((resolve) => this.waiting.push(resolve));
  }
}
