// Fetches the game's large files. The site ships them gzip-compressed (NAME.gz), so that a host that
// compresses nothing still sends a small first visit; the page decodes them as they arrive. A host
// that serves a .gz with its own Content-Encoding has the browser decode it already: the bytes are
// then taken as they come. Every byte from the network moves the loading bar.

// Filled in when the site is assembled: each packed file's size, so the bar knows the whole at once.
const PACKED_SIZES = @PACKED_SIZES@;
// The packaged files that follow the first frame (the music and the sounds): their place in the
// game's file system, and the site's file.
export const LATER_FILES = @LATER_FILES@;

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

// The body of NAME.gz decoded, as a stream; each chunk off the network is counted in `arrivals`.
export async function fetchPacked(name, arrivals) {
  const response = await fetch(name + '.gz');
  if (!response.ok || !response.body) throw new Error(name + ': ' + response.status);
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
  const packed = !first.done && first.value[0] === GZIP_MAGIC[0] && first.value[1] === GZIP_MAGIC[1];
  return packed ? counted.pipeThrough(new DecompressionStream('gzip')) : counted;
}

// The game's code, compiled as it arrives.
export async function compilePacked(name, arrivals) {
  const body = await fetchPacked(name, arrivals);
  const response = new Response(body, { headers: { 'content-type': 'application/wasm' } });
  if (WebAssembly.compileStreaming) return WebAssembly.compileStreaming(response);
  return WebAssembly.compile(await response.arrayBuffer());
}

// The game's own script, a module of the page once decoded.
export async function importPacked(name, arrivals) {
  const text = await new Response(await fetchPacked(name, arrivals)).text();
  return import(URL.createObjectURL(new Blob([text], { type: 'text/javascript' })));
}

// A packed file whole, decoded.
export async function bytesOfPacked(name, arrivals) {
  return new Response(await fetchPacked(name, arrivals)).arrayBuffer();
}

// The files that follow the first frame, each written into the game's file system as it comes. The
// game found each of them at start as an empty file of that name (see reserveLaterFiles).
export async function fetchLaterFiles(FS, onError) {
  await Promise.all(
    Object.entries(LATER_FILES).map(async ([path, site]) => {
      try {
        const response = await fetch(site);
        if (!response.ok) throw new Error(site + ': ' + response.status);
        FS.writeFile(path, new Uint8Array(await response.arrayBuffer()));
      } catch (e) {
        onError(String(e.message || e));
      }
    }),
  );
}

// An empty file in the place of each later file, so that the game, which looks its sounds up at
// start, finds them there before their bytes have come.
export function reserveLaterFiles(FS) {
  for (const path of Object.keys(LATER_FILES)) {
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, new Uint8Array(0));
  }
}
