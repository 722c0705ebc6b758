// One tab of the game at a time: each tab holds its own copy of the saved folder, so a second tab
// would write its copy over the first tab's saves. The first tab holds a Web Lock for as long as it
// lives; a tab that cannot have it plays nothing and writes nothing.

const LOCK = 'yedisoru-tek-sekme';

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
        .catch(() => resolve(true));
    });
  }
  // A page served without HTTPS (a phone on the same network) has no Web Locks: a tab that hears
  // another one answer on the channel stays out.
  return askOtherTabs();
}

function askOtherTabs() {
  if (typeof BroadcastChannel === 'undefined') return Promise.resolve(true);
  const channel = new BroadcastChannel(LOCK);
  return new Promise((resolve) => {
    let answered = false;
    channel.onmessage = (e) => {
      if (e.data === 'cevap') answered = true;
    };
    channel.postMessage('kim-var');
    setTimeout(() => {
      if (answered) {
        channel.close();
        resolve(false);
        return;
      }
      channel.onmessage = (e) => {
        if (e.data === 'kim-var') channel.postMessage('cevap');
      };
      resolve(true);
    }, 400);
  });
}

export const OTHER_TAB_MESSAGE =
  'Yedi Soru başka bir sekmede açık. Kayıtların korunması için oyun aynı anda tek sekmede oynanır: ' +
  'bu sekmeyi kapatıp diğerinden devam edin.';
