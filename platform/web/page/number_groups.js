// How the player's locale groups the digits of a large number, asked of the browser's Intl in a worker.
// The first Intl call of a page readies the browser's locale data, a task of about 100 ms on a slow
// phone; in a worker it runs beside the game's download and start instead of in them. The game's
// locale code reads the answer (Module.numberGroups) and asks Intl itself for a tag not in it.

// The same question as the game's own: the group part of a large number, or null when the browser
// has no data for the tag's language, the tag is malformed, or the locale shows no group.
const WORKER_SOURCE = `onmessage = (event) => {
  postMessage(event.data.map((tag) => {
    try {
      if (Intl.NumberFormat.supportedLocalesOf([tag]).length === 0) return [tag, null];
      const parts = new Intl.NumberFormat(tag, { useGrouping: true }).formatToParts(123456789);
      const group = parts.find((part) => part.type === 'group');
      return [tag, group === undefined ? null : group.value];
    } catch (e) {
      return [tag, null];
    }
  }));
};`;

// The language tag the game will ask about: its locale comes from LANG, which the runtime sets from
// the browser's first language ("tr-TR" -> "tr_TR.UTF-8"; the game turns '_' back into '-').
export function playerLocaleTags() {
  const first = (navigator.languages && navigator.languages[0]) || navigator.language;
  const tags = first ? [first] : [];
  tags.push('tr-TR'); // the game's own when the browser names no language
  return tags;
}

// Resolves to {tag: group or null}; to {} where a worker cannot be had, so that the game asks itself.
export function askNumberGroups(tags) {
  return new Promise((resolve) => {
    let worker;
    try {
      const url = URL.createObjectURL(new Blob([WORKER_SOURCE], { type: 'text/javascript' }));
      worker = new Worker(url);
      const done = (groups) => {
        resolve(groups);
        worker.terminate();
        URL.revokeObjectURL(url);
      };
      worker.onmessage = (event) => done(Object.fromEntries(event.data));
      worker.onerror = () => done({});
    } catch (e) {
      resolve({});
      return;
    }
    worker.postMessage(tags);
  });
}
