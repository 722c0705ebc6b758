// A static server on 127.0.0.1 for the browser tests: the site folder at /, and the tests' own pages
// (the scenario driver) beside it. `offline` makes every request fail, as a phone without network;
// `gzipEncoded` sends each .gz file as a host that labels it Content-Encoding: gzip does.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.woff2': 'font/woff2',
  '.svg': 'image/svg+xml', '.webp': 'image/webp', '.data': 'application/octet-stream',
};

export async function serve(roots) {
  const state = { offline: false, gzipEncoded: false, requests: [] };
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    state.requests.push(path);
    if (state.offline) {
      req.socket.destroy();
      return;
    }
    for (const root of roots) {
      const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
      if (!file.startsWith(normalize(root))) break;
      try {
        if (!(await stat(file)).isFile()) continue;
        const headers = { 'content-type': TYPES[extname(file)] || 'application/octet-stream', 'cache-control': 'no-cache' };
        if (state.gzipEncoded && file.endsWith('.gz')) headers['content-encoding'] = 'gzip';
        res.writeHead(200, headers);
        res.end(await readFile(file));
        return;
      } catch {
        // not in this root
      }
    }
    res.writeHead(404);
    res.end();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  state.url = `http://127.0.0.1:${server.address().port}/`;
  state.close = () => new Promise((resolve) => server.close(resolve));
  return state;
}
