// Keeps every file of one build, so that after one visit the game loads and plays with no network.
// The cache is named after the build's content: a new build fills a cache of its own while the old
// one still serves, and takes over only once no page of the old build is open (the next visit), when
// the old cache goes. So a page never gets files of two builds.
const BUILD = '@BUILD@';
const FILES = @FILES@;
// The files the site ships only as NAME.gz: kept decoded as NAME too, so that a page of this build
// reads them as they are, and the browser keeps its compiled code for them as for any other file.
const PACKED = @PACKED@;
const CACHE = 'yedisoru-' + BUILD;
const TYPES = { '.js': 'text/javascript', '.wasm': 'application/wasm' };

async function keepDecoded(cache, name) {
  const packed = await cache.match(name + '.gz');
  if (!packed) return;
  const bytes = new Uint8Array(await packed.arrayBuffer());
  // A host that labelled the .gz as encoded has had the browser decode it already.
  const gzip = bytes[0] === 0x1f && bytes[1] === 0x8b;
  const body = gzip ? new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).body : bytes;
  const type = TYPES[name.slice(name.lastIndexOf('.'))] || 'application/octet-stream';
  await cache.put(name, new Response(body, { headers: { 'content-type': type } }));
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      // Checked with the server, so that a browser cache cannot hand an old file to the new build; a
      // file the page has just fetched comes back as a 304 without its body, not a second download.
      .then((cache) =>
        cache
          .addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))
          .then(() => Promise.all(PACKED.map((name) => keepDecoded(cache, name)))),
      ),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((n) => n.startsWith('yedisoru-') && n !== CACHE).map((n) => caches.delete(n))),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((hit) => {
        if (hit) return hit;
        // The page itself, asked for by its folder's address.
        if (request.mode === 'navigate') return cache.match('./index.html').then((page) => page || fetch(request));
        return fetch(request);
      }),
    ),
  );
});
