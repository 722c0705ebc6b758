// Frames as pixels, and how two frames of one screen differ: the browser's canvas against the desktop
// game's offscreen screenshot of the same script and seed.
import { inflateSync } from 'node:zlib';

// The RGB bytes of a PNG of 8-bit RGB or RGBA, not interlaced: what the desktop game's screenshot and
// the canvas's toDataURL write.
export function pixelsOfPng(bytes) {
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8);
      channels = { 2: 3, 6: 4 }[colour];
      if (depth !== 8 || !channels || interlace !== 0) throw new Error(`PNG of depth ${depth}, colour ${colour}`);
    }
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const packed = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = packed[y * (stride + 1)];
    const line = packed.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += left;
      else if (filter === 2) v += up;
      else if (filter === 3) v += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        v += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      rows[y * stride + x] = v & 255;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; i++) rows.copy(rgb, 3 * i, channels * i, channels * i + 3);
  return { width, height, rgb };
}

// How far apart two frames of the same size are: for each pixel the largest difference of a channel
// (0-255); the share of pixels over `near` (an edge of a glyph or a sprite drawn a little otherwise),
// the share over `far` (something that is not there in the other frame), and the mean over all.
export function frameDifference(a, b, { near = 32, far = 128 } = {}) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`frames of ${a.width}x${a.height} and ${b.width}x${b.height}`);
  const n = a.width * a.height;
  let overNear = 0, overFar = 0, sum = 0;
  for (let i = 0; i < n; i++) {
    const j = 3 * i;
    const d = Math.max(Math.abs(a.rgb[j] - b.rgb[j]), Math.abs(a.rgb[j + 1] - b.rgb[j + 1]),
      Math.abs(a.rgb[j + 2] - b.rgb[j + 2]));
    sum += d;
    if (d > near) overNear++;
    if (d > far) overFar++;
  }
  return { nearShare: overNear / n, farShare: overFar / n, mean: sum / n };
}
