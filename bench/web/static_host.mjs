// A static host as the site will meet one: files gzip-compressed when the browser takes it (not the
// already compressed PNG, WebP, WOFF2, OGG and .gz), an ETag and a Last-Modified on each, 304 for a
// copy the browser still has. With `{ compress: false }` it sends every file as it is, as a plain host
// (python's http.server) does. It counts the bytes of every response body it sends, per path.
import { createServer } from 'node:http';
import { createHash } from 'node:crypto';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.webp': 'image/webp', '.woff2': 'font/woff2', '.svg': 'image/svg+xml',
  '.data': 'application/octet-stream', '.gz': 'application/gzip', '.ogg': 'audio/ogg',
};
const COMPRESSED_ALREADY = new Set(['.png', '.webp', '.woff2', '.ogg', '.gz']);

export async function serveStatic(roots, { compress = true } = {}) {
  const state = { sent: new Map(), requests: [] };
  const cache = new Map(); // file -> {body, gzip, etag, modified}
  const entry = async (file) => {
    if (!cache.has(file)) {
      const body = await readFile(file);
      cache.set(file, {
        body,
        gzip: !compress || COMPRESSED_ALREADY.has(extname(file)) ? null : gzipSync(body, { level: 9 }),
        etag: '"' + createHash('sha1').update(body).digest('hex').slice(0, 16) + '"',
        modified: (await stat(file)).mtime.toUTCString(),
      });
    }
    return cache.get(file);
  };
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    for (const root of roots) {
      const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
      if (!file.startsWith(normalize(root))) break;
      let e;
      try {
        if (!(await stat(file)).isFile()) continue;
        e = await entry(file);
      } catch {
        continue;
      }
      const headers = { 'content-type': TYPES[extname(file)] || 'application/octet-stream', etag: e.etag,
        'last-modified': e.modified, 'cache-control': 'no-cache', vary: 'accept-encoding' };
      let body = e.body;
      if (req.headers['if-none-match'] === e.etag) {
        res.writeHead(304, headers);
        body = Buffer.alloc(0);
      } else {
        if (e.gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
          headers['content-encoding'] = 'gzip';
          body = e.gzip;
        }
        // As a static host says it: without it the browser takes an image's bits per pixel for none
        // and does not count the loading picture as the page's largest paint.
        headers['content-length'] = body.length;
        res.writeHead(200, headers);
      }
      state.sent.set(path, (state.sent.get(path) || 0) + body.length);
      state.requests.push({ path, status: res.statusCode, bytes: body.length });
      res.end(body);
      return;
    }
    res.writeHead(404);
    res.end();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  state.url = `http://127.0.0.1:${server.address().port}/`;
  state.reset = () => {
    state.sent.clear();
    state.requests.length = 0;
  };
  state.bytes = () => [...state.sent.values()].reduce((a, b) => a + b, 0);
  state.close = () => new Promise((resolve) => server.close(resolve));
  // What one copy of each named file costs compressed as this host sends it.
  state.onceEach = async (root, files) => {
    let total = 0;
    for (const f of files) {
      const e = await entry(join(root, f));
      total += (e.gzip || e.body).length;
    }
    return total;
  };
  return state;
}
