// One tab of the game at a time: each tab holds its own copy of the saved folder, so a second tab
// would write its copy over the first tab's saves. The first tab holds a Web Lock for as long as it
// lives; a tab that cannot have it plays nothing and writes nothing.

const LOCK = 'yedisoru-tek-sekme';
// The channel of the tab that plays, kept for the tab's life: it answers every tab that asks later.
let answering = null;
// Without Web Locks the tab that plays also says so in the site's local storage, every second: a tab
// busy drawing the game may answer on the channel later than a newcomer waits, the note is there at
// once. A note older than a few seconds is of a tab that is gone.
const NOTE = 'yedisoru-oynayan-sekme';
const NOTE_EVERY_MS = 1000;
const NOTE_FRESH_MS = 3000;

// Resolves true once this tab holds the lock (until it closes), false when another tab has it.
export function holdOneTab() {
  if (navigator.locks) {
    return new Promise((resolve) => {
      navigator.locks
        .request(LOCK, { ifAvailable: true }, (lock) => {
          resolve(lock !== null);
          // Held until the tab goes: the promise never settles.
          return lock === null ? undefined : new Promise(() => {});
        })
        // A browser that has the locks and refuses them here: the channel settles it instead.
        .catch(() => askOtherTabs().then(resolve));
    });
  }
  // A page served without HTTPS (a phone on the same network) has no Web Locks: the tabs settle it
  // among themselves on a channel.
  return askOtherTabs();
}

// Each tab asks who is there and listens for 400 ms. A tab that plays answers at once; two tabs asking
// at the same time both hear each other, and the one that began to ask first plays (a random draw
// settles a tie), so that two tabs opened together never both play.
function askOtherTabs() {
  if (anotherTabNoted()) return Promise.resolve(false);
  if (typeof BroadcastChannel === 'undefined') return Promise.resolve(true);
  const channel = new BroadcastChannel(LOCK);
  const me = { since: performance.timeOrigin + performance.now(), draw: Math.random() };
  const goesFirst = (a, b) => a.since < b.since || (a.since === b.since && a.draw < b.draw);
  let state = 'asking';
  return new Promise((resolve) => {
    const stayOut = () => {
      if (state !== 'asking') return;
      state = 'out';
      channel.close();
      resolve(false);
    };
    channel.onmessage = (e) => {
      const message = e.data || {};
      if (message.type === 'oynuyor') {
        stayOut();
      } else if (message.type === 'kim-var' && message.tab) {
        if (state === 'playing') channel.postMessage({ type: 'oynuyor' });
        else if (state === 'asking' && goesFirst(message.tab, me)) stayOut();
        // The other tab may have opened its channel after this one asked: it hears this tab now.
        else if (state === 'asking') channel.postMessage({ type: 'kim-var', tab: me });
      }
    };
    channel.postMessage({ type: 'kim-var', tab: me });
    setTimeout(() => {
      if (state !== 'asking') return;
      // A tab that began to play while this one listened, too busy to answer in time.
      if (anotherTabNoted()) {
        stayOut();
        return;
      }
      state = 'playing';
      answering = channel;
      notePlaying();
      resolve(true);
    }, 400);
  });
}

function readNote() {
  try {
    return JSON.parse(localStorage.getItem(NOTE) || 'null');
  } catch {
    return null;
  }
}

function anotherTabNoted() {
  const note = readNote();
  const age = note && typeof note.at === 'number' ? Date.now() - note.at : Infinity;
  return age >= -NOTE_FRESH_MS && age < NOTE_FRESH_MS;
}

function notePlaying() {
  const id = Math.random().toString(36).slice(2);
  const write = () => {
    try {
      localStorage.setItem(NOTE, JSON.stringify({ id, at: Date.now() }));
    } catch {
      // No local storage (a private mode): the channel alone guards.
    }
  };
  write();
  setInterval(write, NOTE_EVERY_MS);
  addEventListener('pagehide', () => {
    const note = readNote();
    if (note && note.id === id) localStorage.removeItem(NOTE);
  });
  // Back from the browser's page cache, the tab asks again: another may have started meanwhile.
  addEventListener('pageshow', (e) => {
    if (e.persisted) location.reload();
  });
}

export const OTHER_TAB_MESSAGE =
  'Yedi Soru başka bir sekmede açık. Kayıtların korunması için oyun aynı anda tek sekmede oynanır: ' +
  'bu sekmeyi kapatıp diğerinden devam edin.';
