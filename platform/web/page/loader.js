// Fetches the game's large files. The site ships them gzip-compressed (NAME.gz), so that a host that
// compresses nothing still sends a small first visit; the page decodes them as they arrive. A host
// that serves a .gz with its own Content-Encoding has the browser decode it already: the bytes are
// then taken as they come. Every byte from the network moves the loading bar.

// Filled in when the site is assembled: each packed file's size, so the bar knows the whole at once.
const PACKED_SIZES = @PACKED_SIZES@;
// The packaged files that follow the first frame (the music, the sounds and the later screens'
// pictures): their place in the game's file system, the site's file that holds them, their size and
// where in that file they begin. A site's NAME.gz holds several, packed.
const LATER_FILES = @LATER_FILES@;
// A tap's sound or a picture is a few kilobytes and is wanted at the first tap; the music loops,
// hundreds of kilobytes, are wanted from the first contest on and come with the offline copy.
const SMALL_FILE_BYTES = 64 * 1024;
export const isSmall = (size) => size <= SMALL_FILE_BYTES;
export const isMusic = (size) => size > SMALL_FILE_BYTES;
// The later files still on their way: in the game's file system, each is an empty file until then.
const onTheWay = new Set();
export const hasCome = (path) => !onTheWay.has(path);

// How much of the packed files has arrived, for the loading bar.
export class Arrivals {
  constructor() {
    this.received = 0;
    this.total = Object.values(PACKED_SIZES).reduce((a, b) => a + b, 0);
    this.listeners = [];
  }

  add(n) {
    this.received += n;
    for (const listener of this.listeners) listener(this.received, this.total);
  }

  onChange(listener) {
    this.listeners.push(listener);
  }
}

const GZIP_MAGIC = [0x1f, 0x8b];

// Whether the offline copy serves this page: it holds each packed file decoded under its own name.
const fromOfflineCopy = () => !!(navigator.serviceWorker && navigator.serviceWorker.controller);

// The offline copy's decoded file, or nothing where it has none. Its bytes are on the device: the bar
// counts the file as come.
async function fetchDecoded(name, arrivals) {
  if (!fromOfflineCopy()) return null;
  try {
    const response = await fetch(name);
    if (!response.ok || !response.body) return null;
    arrivals.add(PACKED_SIZES[name + '.gz'] || 0);
    return response;
  } catch (e) {
    return null;
  }
}

// The body of NAME.gz decoded, as a stream; each chunk off the network is counted in `arrivals`.
export async function fetchPacked(name, arrivals) {
  const decoded = await fetchDecoded(name, arrivals);
  if (decoded) return decoded.body;
  return fetchGzipped(name, arrivals);
}

// The site's NAME.gz, decoded as it comes.
async function fetchGzipped(name, arrivals) {
  const response = await fetch(name + '.gz');
  if (!response.ok || !response.body) throw new Error(name + ': ' + response.status);
  return countedBody(response, arrivals, true);
}

// The response's body, each chunk counted as it comes, decoded where it is gzip (and may be).
async function countedBody(response, arrivals, mayBeGzip) {
  const reader = response.body.getReader();
  let first = await reader.read();
  while (!first.done && first.value.length < GZIP_MAGIC.length) {
    // A first chunk too short to tell: joined to the next.
    const next = await reader.read();
    if (next.done) break;
    const joined = new Uint8Array(first.value.length + next.value.length);
    joined.set(first.value);
    joined.set(next.value, first.value.length);
    arrivals.add(next.value.length);
    first = { done: false, value: joined };
  }
  if (!first.done) arrivals.add(first.value.length);
  const counted = new ReadableStream({
    start(controller) {
      if (!first.done) controller.enqueue(first.value);
      else controller.close();
    },
    async pull(controller) {
      const { done, value } = await reader.read();
      if (done) {
        controller.close();
        return;
      }
      arrivals.add(value.length);
      controller.enqueue(value);
    },
    cancel(reason) {
      return reader.cancel(reason);
    },
  });
  const packed = mayBeGzip && !first.done && first.value[0] === GZIP_MAGIC[0] && first.value[1] === GZIP_MAGIC[1];
  return packed ? counted.pipeThrough(new DecompressionStream('gzip')) : counted;
}

// The game's code, compiled as it arrives.
export async function compilePacked(name, arrivals) {
  // Straight from the offline copy, the browser can reuse the code it compiled on an earlier visit.
  const decoded = WebAssembly.compileStreaming && (await fetchDecoded(name, arrivals));
  if (decoded) {
    try {
      return await WebAssembly.compileStreaming(decoded);
    } catch (e) {
      // a copy the browser will not compile: the site's own file then
    }
  }
  const body = await fetchGzipped(name, arrivals);
  const response = new Response(body, { headers: { 'content-type': 'application/wasm' } });
  if (WebAssembly.compileStreaming) return WebAssembly.compileStreaming(response);
  return WebAssembly.compile(await response.arrayBuffer());
}

// The game's own script, a module of the page once decoded.
export async function importPacked(name, arrivals) {
  if (fromOfflineCopy()) {
    try {
      const module = await import('./' + name);
      arrivals.add(PACKED_SIZES[name + '.gz'] || 0);
      return module;
    } catch (e) {
      // an offline copy of an older build: the packed file then
    }
  }
  const text = await new Response(await fetchPacked(name, arrivals)).text();
  return import(URL.createObjectURL(new Blob([text], { type: 'text/javascript' })));
}

// A packed file whole, decoded.
export async function bytesOfPacked(name, arrivals) {
  return new Response(await fetchPacked(name, arrivals)).arrayBuffer();
}

// The files that follow the first frame whose size passes `which`, written into the game's file
// system as each site file holding them comes. The game found each of them at start as an empty file
// of that name (see reserveLaterFiles). One that cannot be fetched is reported and given up: it stays
// empty, and shows or sounds nothing, rather than keep a screen waiting for it.
export async function fetchLaterFiles(FS, onError, which) {
  const bySite = new Map();
  for (const file of LATER_FILES.filter(([path, , size]) => which(size) && onTheWay.has(path))) {
    if (!bySite.has(file[1])) bySite.set(file[1], []);
    bySite.get(file[1]).push(file);
  }
  await Promise.all(
    [...bySite].map(async ([site, files]) => {
      try {
        const bytes = new Uint8Array(await bytesOfLater(site));
        for (const [path, , size, at] of files) FS.writeFile(path, bytes.subarray(at, at + size));
      } catch (e) {
        onError(`not fetched: ${site} (${e.message || e})`);
      } finally {
        for (const [path] of files) onTheWay.delete(path);
      }
    }),
  );
}

// A site file of later files: a packed one as the page's other packed files (from the offline copy
// where it serves), outside the loading bar's count.
async function bytesOfLater(site) {
  if (site.endsWith('.gz')) return bytesOfPacked(site.slice(0, -'.gz'.length), { add() {} });
  const response = await fetch(site);
  if (!response.ok) throw new Error('HTTP ' + response.status);
  return response.arrayBuffer();
}

// An empty file in the place of each later file, so that the game, which looks its sounds and
// pictures up at start, finds them there before their bytes have come.
export function reserveLaterFiles(FS) {
  const made = new Set(); // each folder once: a folder made again is an error thrown and caught
  for (const [path] of LATER_FILES) {
    const folder = path.slice(0, path.lastIndexOf('/'));
    if (!made.has(folder)) FS.mkdirTree(folder);
    made.add(folder);
    FS.writeFile(path, new Uint8Array(0));
    onTheWay.add(path);
  }
}

// Once the offline copy of this build serves the page, or cannot: what comes after then is read from
// it rather than fetched a second time. `registration` is the promise of the worker's registration.
export async function untilOfflineCopy(registration) {
  const workers = navigator.serviceWorker;
  if (!workers || !registration) return;
  let r;
  try {
    r = await registration;
  } catch (e) {
    return;
  }
  if (!r) return;
  await new Promise((resolve) => {
    // A page that a copy already serves (this build's, or an older one's that falls back to the
    // network for what it lacks) waits for nothing.
    if (workers.controller) return resolve();
    workers.addEventListener('controllerchange', resolve, { once: true });
    const installing = r.installing || r.waiting;
    if (installing) {
      installing.addEventListener('statechange', () => {
        if (installing.state === 'redundant') resolve();
      });
    }
    if (!installing && !r.active) resolve();
  });
}
