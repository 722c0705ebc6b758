// Paints the game's draw list on a Canvas 2D. The list comes from the game in device pixels, in
// drawing order: images (a sprite file or a plain colour, tinted, cut by a horizontal fill) and texts
// (colour runs, size, weight, alignment, a box to wrap in, an outline). Texts are laid out here as in
// the desktop window: words wrap at spaces, the spaces where a line wraps are not drawn, every
// outline goes under every glyph of the text.

const FONT = '"YediSoru Sans"';
const KEPT_BITMAPS = 400;
// Text widths kept across frames: a frame measures every word of every text it draws, and most
// frames draw the same words as the one before.
const KEPT_WIDTHS = 4000;
// Sprites first asked for in one frame: each is read from the packaged files and decoded on the main
// thread, and twenty at once held the first frame back from the screen by some 30 ms.
const SPRITES_BEGUN_PER_FRAME = 4;
// Milliseconds of a frame for making sprites while the page's picture still covers the canvas: the
// first screen's large sprites, all in one frame, held a slow phone's main thread some 400 ms, and
// the preloader's clock lost what a frame took past a third of a second.
const MAKING_MS_PER_FRAME = 8;
// A sprite of more pixels than this is rasterised a band of about SPRITE_BAND_PIXELS at a time, at
// least one band a frame while the picture covers the canvas: the background (2.4 million pixels)
// took a slow phone some 300 ms in one piece, a band of its rows some 20 ms.
const LARGE_SPRITE_PIXELS = 1e6;
const SPRITE_BAND_PIXELS = 2e5;
// A band is drawn with this many rows more above and below it, which are not kept: the rasteriser
// sets an edge near where it stops drawing by up to a fifth of full scale apart from the same edge
// drawn whole; this far from it, by a shade at most. Bands and margins are whole multiples of it,
// so that a gradient's dithering, which follows the rows, falls as when drawn whole.
const SPRITE_BAND_MARGIN = 32;
// The first whole frame is painted on the canvas a band of its rows a frame, under the page's
// picture, which gives way once the last band is on: the whole canvas rastered and handed to the
// screen in one frame held a slow phone's main thread some 350 ms.
const FIRST_FRAME_BANDS = 8;

function css([r, g, b, a]) {
  const byte = (v) => Math.round(Math.min(Math.max(v, 0), 1) * 255);
  return `rgba(${byte(r)},${byte(g)},${byte(b)},${byte(a) / 255})`;
}

function mimeOf(file) {
  if (file.endsWith('.svg')) return 'image/svg+xml';
  if (file.endsWith('.png')) return 'image/png';
  return 'application/octet-stream';
}

// --- Text layout: the same line breaking as the desktop window's ---------------------------------

function appendRun(runs, text, color) {
  if (text === '') return;
  const last = runs[runs.length - 1];
  if (last && last.color === color) last.text += text;
  else runs.push({ text, color });
}

export function layoutText(runs, maxWidth, wrap, measure) {
  const width = (rs) => rs.reduce((w, r) => w + measure(r.text), 0);
  const lines = [];
  let line = [], lineWidth = 0, hasWord = false, word = [], spaces = [];
  const endLine = () => {
    spaces = [];
    lines.push(line);
    line = [];
    lineWidth = 0;
    hasWord = false;
  };
  const placeWord = () => {
    if (word.length === 0) return;
    const w = width(word), s = width(spaces);
    if (wrap && hasWord && lineWidth + s + w > maxWidth) {
      spaces = [];
      endLine();
    }
    for (const r of spaces) appendRun(line, r.text, r.color);
    for (const r of word) appendRun(line, r.text, r.color);
    // As in the window, the spaces before a word that went to a new line still count here.
    lineWidth += s + w;
    hasWord = true;
    spaces = [];
    word = [];
  };
  for (const run of runs) {
    let rest = run.text;
    while (rest !== '') {
      const cut = rest.search(/[ \n]/);
      if (cut !== 0) appendRun(word, cut < 0 ? rest : rest.slice(0, cut), run.color);
      if (cut < 0) break;
      placeWord();
      if (rest[cut] === '\n') endLine();
      else appendRun(spaces, ' ', run.color);
      rest = rest.slice(cut + 1);
    }
  }
  placeWord();
  if (line.length || lines.length) endLine();
  return lines.map((runsOfLine) => ({ runs: runsOfLine, width: width(runsOfLine) }));
}

// --- What changed between two frames ----------------------------------------------------------------

// The device pixels an item may touch, [left, top, right, bottom]: `box` (its rectangle, or for a
// text a box that holds its rectangle and its glyphs) scaled about the centre of its rectangle, and
// one pixel more for the edges that smoothing touches. A scale below 1 keeps it within the box.
function reachOf(item, box = item.r) {
  const [x, y, w, h] = item.r;
  const s = Math.max(1, item.m ? item.m[0] : 1);
  const cx = x + w / 2, cy = y + h / 2;
  const [bx, by, bw, bh] = box;
  return [Math.floor(cx + (bx - cx) * s) - 1, Math.floor(cy + (by - cy) * s) - 1,
    Math.ceil(cx + (bx + bw - cx) * s) + 1, Math.ceil(cy + (by + bh - cy) * s) + 1];
}

// The items that differ between two lists: those of the same place that differ when the lists are
// as long, else all between the longest beginning and end the two have in common (a button shown
// where a bar was). A pixel that none of them touches is drawn by the same items in both.
function differingItems(before, after) {
  const same = (a, b) => a === b || JSON.stringify(a) === JSON.stringify(b);
  const was = before.items, is = after.items;
  if (was.length === is.length) return was.flatMap((a, i) => (same(a, is[i]) ? [] : [a, is[i]]));
  const shorter = Math.min(was.length, is.length);
  let head = 0;
  while (head < shorter && same(was[head], is[head])) head++;
  let tail = 0;
  while (tail < shorter - head && same(was[was.length - 1 - tail], is[is.length - 1 - tail])) tail++;
  return [...was.slice(head, was.length - tail), ...is.slice(head, is.length - tail)];
}

// The device-pixel rectangle, [x, y, w, h], that holds every item differing between two lists,
// and every item of the first that was drawn without its sprite (`gaps`); w is 0 when there is
// none. A text's reach is `textBox(item)`, [x, y, w, h] (a text may reach past its rectangle).
// Null when only a whole repaint is safe: the lists differ in area, cover or size, or a differing
// item covers the screen, or is a text with no `textBox` to bound it.
export function damagedRect(before, after, gaps = [], textBox = null) {
  if (before.w !== after.w || before.h !== after.h) return null;
  if (before.area.some((v, i) => v !== after.area[i])) return null;
  if (JSON.stringify(before.cover) !== JSON.stringify(after.cover)) return null;
  let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
  const add = (item) => {
    const [left, top, right, bottom] = item.k === 'text' ? reachOf(item, textBox(item)) : reachOf(item);
    x0 = Math.min(x0, left);
    y0 = Math.min(y0, top);
    x1 = Math.max(x1, right);
    y1 = Math.max(y1, bottom);
  };
  const differing = differingItems(before, after);
  if (!textBox && differing.some((item) => item.k === 'text')) return null;
  // What covers the whole screen is drawn over the bars around the layout too.
  if (after.cover && differing.some((item) => item.full)) return null;
  differing.forEach(add);
  gaps.forEach(add);
  if (x0 === Infinity) return [0, 0, 0, 0];
  x0 = Math.max(x0, 0);
  y0 = Math.max(y0, 0);
  x1 = Math.min(x1, after.w);
  y1 = Math.min(y1, after.h);
  return x1 > x0 && y1 > y0 ? [x0, y0, x1 - x0, y1 - y0] : [0, 0, 0, 0];
}

// Whether the item, reaching `box` (see reachOf), lies wholly outside the rectangle [x, y, w, h]:
// drawn under that clip, it would change no pixel.
function outside(item, [dx, dy, dw, dh], box = item.r) {
  const [left, top, right, bottom] = reachOf(item, box);
  return right <= dx || left >= dx + dw || bottom <= dy || top >= dy + dh;
}

// --- The painter ------------------------------------------------------------------------------------

export class CanvasPainter {
  constructor(canvas, readFile) {
    this.canvas = canvas;
    this.ctx = canvas.getContext('2d');
    // A packaged file's bytes, or null while they are on their way: sprites come from memory, not
    // the network.
    this.readFile = readFile;
    this.images = new Map(); // file -> {image, ready}
    this.bitmaps = new Map(); // sprite at a size and tint -> {canvas, made yet}
    this.widths = new Map(); // font and text -> width in device pixels, once the web font is in
    this.last = null;
    this.redrawQueued = false;
    this.painted = 0; // frames painted, for the page's own benchmark
    // Sprite making: until when this frame may make more, and how many steps it has made.
    this.makeUntil = Infinity;
    this.madeThisFrame = 0;
    this.wanted = []; // sprite files the frame drew without, from the top of the drawing down
    this.expected = []; // sprite files a shown screen holds one step away, begun after the wanted
    this.held = false; // the last list waits for its sprites; the canvas shows the one before
    // The list the canvas shows (null if its texts were set in a fallback font) and its items drawn
    // without their sprites: the next frame repaints only the rectangle where it differs and those
    // gaps (the preloader's moving bar is a sliver of the screen, and a whole canvas painted and
    // committed each frame cost a slow phone 100-150 ms).
    this.shown = null;
    this.gaps = [];
    this.fontsReady = !document.fonts;
    // When the first frame with every sprite and the web font was painted (the benchmark's figure).
    this.firstCompleteAt = null;
    this.onFirstComplete = null;
    // Until then the page's picture covers the canvas, and the canvas is hidden under it: a canvas
    // that shows is handed to the screen whole at each frame that changes it (some 40 ms of a slow
    // phone's main thread for a band of a few rows), a hidden one not at all.
    canvas.style.visibility = 'hidden';
    // A canvas draws a text whose web font has not arrived in a fallback font and is not told when
    // it arrives; a still screen would keep the fallback, so the frame is painted again then.
    if (document.fonts) {
      Promise.all([400, 700].map((weight) => document.fonts.load(`${weight} 16px ${FONT}`)))
        .then(() => {
          this.fontsReady = true;
          this.widths.clear();
          // Each face is readied for measuring the first time it measures a text: here, while the
          // game starts, not in its first paint.
          for (const weight of [400, 700]) {
            this.ctx.font = `${weight} 16px ${FONT}`;
            this.ctx.measureText('Ağ');
          }
          this.redrawSoon();
        })
        .catch(() => {});
    }
  }

  // The canvas hidden until its first whole frame, and its pixels made (a slow phone took some 25 ms
  // to make a screen's worth at its first paint).
  static readyCanvas(canvas) {
    canvas.style.visibility = 'hidden';
    const ctx = canvas.getContext('2d');
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, 1, 1);
  }

  paint(list) {
    this.last = list;
    this.draw(list);
  }

  draw(list) {
    const { canvas } = this;
    // Once the first frame is up, a screen is shown whole or not yet: until every sprite it draws
    // has decoded, the canvas keeps the frame before it.
    if (this.firstCompleteAt !== null) {
      // The frame that shows the canvas first hands all of it to the screen: the lists that come in
      // it wait for the next (whose redraw is asked for).
      if (this.justShown) {
        this.redrawSoon();
        return;
      }
      this.held = this.holdFor(list);
      if (this.held) return;
    } else if (this.painted > 0) {
      // The page's picture covers the canvas until its first whole frame. Until then the frames
      // only make the sprites, a few at a time, and then paint one list on the canvas, a band a
      // frame: each paint of the canvas costs a slow phone as much again to hand to the screen.
      this.paintFirstWhole(list);
      return;
    }
    if (canvas.width !== list.w || canvas.height !== list.h) {
      canvas.width = list.w;
      canvas.height = list.h;
      this.shown = null;
    }
    const damage = this.shown ? damagedRect(this.shown, list, this.gaps, (item) => this.textBox(item)) : null;
    this.gaps = [];
    if (damage && damage[2] <= 0) return; // the same frame as the one on the canvas
    // Nothing shows the canvas before its first whole frame: its sprites may be made over a few frames.
    this.startMaking(this.firstCompleteAt === null ? MAKING_MS_PER_FRAME : Infinity);
    this.paintList(list, damage);
    this.painted++;
    this.shown = this.fontsReady ? list : null;
    if (this.unmade) this.redrawSoon();
    if (this.wanted.length === 0 && !this.unmade && this.fontsReady && this.firstCompleteAt === null) {
      this.completeFirst();
    }
    this.beginSprites();
  }

  // Under the page's picture: the list's sprites made, then the list painted a band a frame. The
  // lists that come meanwhile wait; the last of them is painted once the picture has given way.
  paintFirstWhole(list) {
    this.shown = null;
    if (!this.firstWhole) {
      if (!this.prepare(list)) return;
      // Its bands begin in the next frame, not in one that made sprites.
      this.firstWhole = { list, top: 0 };
      this.redrawSoon();
      return;
    }
    if (!this.onceInThisTask('band')) {
      this.redrawSoon();
      return;
    }
    const { canvas } = this;
    const whole = this.firstWhole;
    if (canvas.width !== whole.list.w || canvas.height !== whole.list.h) {
      canvas.width = whole.list.w;
      canvas.height = whole.list.h;
      whole.top = 0;
    }
    const rows = Math.ceil(whole.list.h / FIRST_FRAME_BANDS);
    const band = [0, whole.top, whole.list.w, Math.min(rows, whole.list.h - whole.top)];
    this.gaps = [];
    this.startMaking(MAKING_MS_PER_FRAME);
    this.paintList(whole.list, band);
    if (this.gaps.length > 0 || this.unmade || !this.fontsReady) {
      // A sprite it made was dropped meanwhile (or the font's widths were measured again): made again
      // first, and the bands begun again.
      this.firstWhole = null;
      this.redrawSoon();
      return;
    }
    whole.top += rows;
    this.painted++;
    if (whole.top < whole.list.h) {
      this.redrawSoon();
      return;
    }
    this.firstWhole = null;
    this.shown = whole.list;
    this.completeFirst();
    // The lists that came meanwhile, and the sprites they begin, in the next frame.
    this.justShown = true;
    this.redrawSoon();
  }

  completeFirst() {
    this.firstCompleteAt = performance.now();
    this.canvas.style.visibility = '';
    if (this.onFirstComplete) this.onFirstComplete();
  }

  // Paints the list on the canvas, within `clip` ([x, y, w, h]) if given.
  paintList(list, clip) {
    const { ctx } = this;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.save();
    if (clip) {
      ctx.beginPath();
      ctx.rect(...clip);
      ctx.clip();
    }
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, list.w, list.h);
    this.unmade = false;
    // Around the layout, what covers all of it (the base colour, the background, a pop-up's shade)
    // is drawn again scaled to cover the whole screen, so that no bars show; the layout itself is
    // drawn over it below, where it always was.
    if (list.cover) {
      for (const item of list.items) {
        if (!item.full) continue;
        this.alpha = item.m ? item.m[1] : 1;
        ctx.globalAlpha = this.alpha;
        this.coverImage(item, list.cover);
      }
      this.alpha = 1;
      ctx.globalAlpha = 1;
    }
    ctx.save();
    const [ax, ay, aw, ah] = list.area;
    ctx.beginPath();
    ctx.rect(ax, ay, aw, ah);
    ctx.clip();
    for (const item of list.items) {
      // An item outside the repainted rectangle would change nothing there; a text reaches as far
      // as its glyphs may (textBox), past its rectangle.
      if (clip && outside(item, clip, item.k === 'text' ? this.textBox(item) : item.r)) continue;
      // Motion: scaled about the centre of its rectangle and faded ("m": [scale, alpha]; absent at rest).
      const [scale, alpha] = item.m || [1, 1];
      this.alpha = alpha;
      if (scale !== 1) {
        const [x, y, w, h] = item.r;
        ctx.save();
        ctx.translate(x + w / 2, y + h / 2);
        ctx.scale(scale, scale);
        ctx.translate(-(x + w / 2), -(y + h / 2));
      }
      ctx.globalAlpha = alpha;
      if (item.k === 'img') this.image(item);
      else if (item.k === 'text') this.text(item);
      else if (item.k === 'ring') this.ring(item);
      ctx.globalAlpha = 1;
      if (scale !== 1) ctx.restore();
    }
    ctx.restore();
    ctx.restore();
    if (this.bitmaps.size > KEPT_BITMAPS) this.bitmaps.clear();
    if (this.widths.size > KEPT_WIDTHS) this.widths.clear();
  }

  // Whether the list draws a sprite not decoded yet; those are begun, all of them at once.
  holdFor(list) {
    let held = false;
    for (const item of list.items) {
      if (item.k !== 'img' || !item.file || item.skip) continue;
      const entry = this.images.get(item.file);
      if (entry && entry.ready) continue;
      if (!entry) this.begin(item.file);
      held = true;
    }
    return held;
  }

  // Sprites that no screen has drawn yet, decoded while the page is idle (a still screen, such as
  // BAŞLA waiting for its tap), so that a pop-up or a page of settings finds its pictures ready. A
  // screen that comes first is held until its own are ready (holdFor).
  warm(files) {
    const left = files.filter((f) => !this.images.has(f));
    const later = window.requestIdleCallback
      ? (fn) => window.requestIdleCallback(fn)
      : (fn) => setTimeout(() => fn({ timeRemaining: () => 8 }), 50);
    const step = (deadline) => {
      while (left.length > 0 && deadline.timeRemaining() > 2) {
        const file = left.shift();
        if (!this.images.has(file)) this.begin(file, false);
      }
      if (left.length > 0) later(step);
    };
    later(step);
  }

  // Sprites the game says a shown screen holds one step away (BAŞLA, shown when the preloader's bar
  // is full): begun before the frame that shows them, which would otherwise be held until they
  // decode. Under the page's picture they wait until the frames' own sprites have all been begun.
  expect(files) {
    this.expected.push(...files);
    if (this.firstCompleteAt !== null) this.beginSprites();
  }

  // Reads and decodes one sprite; the frame is painted again when it is ready (a file the browser
  // cannot decode is ready too, and shows nothing, as a path that names no file). A file whose bytes
  // have not come yet (readFile gives null) is not begun: a frame that draws it waits, and begins it
  // when it is painted again once they have come.
  begin(file, redraw = true) {
    const bytes = this.readFile(file);
    if (!bytes) return;
    const entry = { image: new Image(), ready: false };
    this.images.set(file, entry);
    const done = () => {
      entry.ready = true;
      if (redraw || this.held) this.redrawSoon();
    };
    entry.image.onload = done;
    entry.image.onerror = done;
    entry.image.src = URL.createObjectURL(new Blob([bytes], { type: mimeOf(file) }));
  }

  // What lies on top is likeliest to be seen (the preloader covers the screen it loads): those
  // sprites are begun first, a few a frame, and the frame is painted again as they come.
  beginSprites() {
    const wanted = this.wanted;
    this.wanted = [];
    // Once the page's picture has given way nothing else waits on the screen for them: all are begun
    // at once. Until then a few a frame, as the frames make them, and only one in a frame that has
    // spent its time (each costs a slow phone some 5-10 ms).
    const underPicture = this.firstCompleteAt === null;
    if (underPicture && this.onceInThisTask('begin')) this.begunThisFrame = 0;
    const more = () => !underPicture || (this.begunThisFrame < SPRITES_BEGUN_PER_FRAME &&
      (this.begunThisFrame === 0 || performance.now() < this.makeUntil));
    for (let i = wanted.length - 1; i >= 0 && more(); i--) {
      const file = wanted[i];
      if (this.images.has(file)) continue;
      this.begunThisFrame++;
      this.begin(file);
    }
    while (more() && this.expected.length > 0) {
      const file = this.expected.shift();
      if (this.images.has(file)) continue;
      this.begunThisFrame++;
      this.begin(file, false);
    }
    if (wanted.some((file) => !this.images.has(file))) this.redrawSoon();
  }

  // A sprite that arrives after the frame that wanted it brings one more paint of that frame.
  redrawSoon() {
    if (this.redrawQueued) return;
    this.redrawQueued = true;
    requestAnimationFrame(() => {
      this.redrawQueued = false;
      this.justShown = false;
      if (this.last) this.draw(this.last);
    });
  }

  sprite(file) {
    const entry = this.images.get(file);
    if (entry && entry.ready) return entry.image;
    this.wanted.push(file);
    return null;
  }

  // The sprite drawn at w x h in the tint's colour, made once: an SVG is rasterised at the size it
  // is shown, and a tint multiplies every pixel, which Canvas 2D cannot do while drawing. Null while
  // it is not all made (see SPRITE_BAND_PIXELS).
  bitmap(file, image, w, h, color) {
    const [r, g, b] = color;
    const tinted = r < 1 || g < 1 || b < 1;
    const key = `${file}|${w}|${h}|${tinted ? css([r, g, b, 1]) : ''}`;
    let made = this.bitmaps.get(key);
    if (!made) {
      const canvas = document.createElement('canvas');
      canvas.width = w;
      canvas.height = h;
      made = { canvas, rows: 0, allocated: false, strip: null };
      this.bitmaps.set(key, made);
    }
    if (made.rows >= h) return made.canvas;
    const bandRows = w * h > LARGE_SPRITE_PIXELS
      ? Math.ceil(SPRITE_BAND_PIXELS / w / SPRITE_BAND_MARGIN) * SPRITE_BAND_MARGIN : h;
    // While the page's picture covers the canvas, steps are made as many a frame as fit in its
    // time, and at least one.
    const outOfTime = () => {
      if (this.madeThisFrame === 0 || performance.now() < this.makeUntil) return false;
      this.unmade = true;
      return true;
    };
    if (bandRows >= h) {
      if (outOfTime()) return null;
      this.drawSprite(made.canvas.getContext('2d'), image, 0, w, h, tinted && color);
      this.madeThisFrame++;
      made.rows = h;
    }
    // Before its first band, in steps of their own (for the background, each as long as a band
    // takes): the sprite's canvas gets its pixels, which it does at its first drawing, and the
    // browser readies the picture for the size it is drawn at, which it does the first time it is
    // drawn at it (under a clip of one pixel of the band's canvas, which the first band clears).
    if (made.rows < h && !made.allocated) {
      if (outOfTime()) return null;
      const c = made.canvas.getContext('2d');
      c.fillStyle = 'rgba(0,0,0,0)';
      c.fillRect(0, 0, 1, 1);
      this.scratch().drawImage(made.canvas, 0, 0, 1, 1, 0, 0, 1, 1);
      made.allocated = true;
      this.madeThisFrame++;
    }
    if (made.rows < h && !made.strip) {
      if (outOfTime()) return null;
      made.strip = document.createElement('canvas');
      made.strip.width = w;
      made.strip.height = Math.min(h, bandRows + 2 * SPRITE_BAND_MARGIN);
      const strip = made.strip.getContext('2d');
      strip.save();
      strip.beginPath();
      strip.rect(0, 0, 1, 1);
      strip.clip();
      strip.drawImage(image, 0, 0, w, h);
      strip.restore();
      this.scratch().drawImage(made.strip, 0, 0, 1, 1, 0, 0, 1, 1);
      this.madeThisFrame++;
    }
    while (made.rows < h) {
      if (outOfTime()) return null;
      const top = Math.max(0, made.rows - SPRITE_BAND_MARGIN);
      const rows = Math.min(bandRows, h - made.rows);
      const strip = made.strip.getContext('2d');
      strip.clearRect(0, 0, w, made.strip.height);
      this.drawSprite(strip, image, top, w, h, tinted && color);
      // Onto rows not drawn yet: the band's pixels as they are.
      made.canvas.getContext('2d').drawImage(made.strip, 0, made.rows - top, w, rows, 0, made.rows, w, rows);
      this.scratch().drawImage(made.canvas, 0, made.rows, 1, 1, 0, 0, 1, 1);
      made.rows += rows;
      this.madeThisFrame++;
    }
    made.strip = null;
    return made.canvas;
  }

  // The sprite drawn at w x h on `c`, from its row `top` down, multiplied by `tint` ([r, g, b]) if
  // given. A canvas draws when its pixels are wanted, not when it is told to: one pixel is copied
  // out, so that the sprite is drawn now, as counted, and not with all the others later.
  drawSprite(c, image, top, w, h, tint) {
    c.drawImage(image, 0, -top, w, h);
    if (tint) {
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = css([...tint.slice(0, 3), 1]);
      c.fillRect(0, 0, w, h);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(image, 0, -top, w, h);
      c.globalCompositeOperation = 'source-over';
    }
    this.scratch().drawImage(c.canvas, 0, 0, 1, 1, 0, 0, 1, 1);
  }

  // Where the item's sprite goes and how much of it shows, or null when it shows nothing (or its
  // sprite has not decoded: then it is wanted, and a gap of this frame).
  placeOf(item) {
    const [x, y, w, h] = item.r;
    const image = this.sprite(item.file);
    if (!image) this.gaps.push(item);
    if (!image || !image.naturalWidth || !image.naturalHeight) return null;
    // Where the whole sprite goes; a kept aspect centres it in its rectangle.
    let [wx, wy, ww, wh] = [x, y, w, h];
    if (item.keep) {
      const s = Math.min(w / image.naturalWidth, h / image.naturalHeight);
      ww = Math.round(image.naturalWidth * s);
      wh = Math.round(image.naturalHeight * s);
      wx = x + Math.trunc((w - ww) / 2);
      wy = y + Math.trunc((h - wh) / 2);
    }
    if (ww <= 0 || wh <= 0) return null;
    // The fill cuts the sprite and its place alike, so what shows is not squeezed.
    const shown = Math.min(ww, Math.round(ww * item.fill));
    if (shown <= 0) return null;
    return { image, wx, wy, ww, wh, shown };
  }

  // Whether the item draws a sprite (a file that shows something).
  static drawsSprite(item) {
    const [, , w, h] = item.r;
    return item.k === 'img' && !!item.file && !item.skip && w > 0 && h > 0 && item.fill > 0;
  }

  // Makes, within this frame's time, the sprites the list draws, without painting the canvas.
  // Whether all of them are made and the web font is in: the list can then be painted whole.
  prepare(list) {
    this.startMaking(MAKING_MS_PER_FRAME);
    this.unmade = false;
    this.gaps = [];
    for (const item of list.items) {
      if (!CanvasPainter.drawsSprite(item)) continue;
      const place = this.placeOf(item);
      if (place) this.bitmap(item.file, place.image, place.ww, place.wh, item.c);
    }
    const ready = this.wanted.length === 0 && !this.unmade && this.fontsReady;
    if (this.unmade) this.redrawSoon();
    this.beginSprites();
    return ready;
  }

  // A frame's time for making sprites begins, unless this task's has begun already: the game's
  // paint and a redraw for a sprite that came may both fall in one animation frame, and run in one
  // task.
  startMaking(ms) {
    if (ms === Infinity) {
      this.makeUntil = Infinity;
      return;
    }
    if (!this.onceInThisTask('making')) return;
    this.makeUntil = performance.now() + ms;
    this.madeThisFrame = 0;
  }

  // Whether this is the first time in this task that `what` is asked. What was asked is forgotten
  // by a timer, which runs only after the task (a frame that comes before it counts with it: what
  // waits for the next frame asks again then).
  onceInThisTask(what) {
    if (!this.asked) this.asked = new Set();
    if (this.asked.has(what)) return false;
    if (this.asked.size === 0) setTimeout(() => this.asked.clear(), 0);
    this.asked.add(what);
    return true;
  }

  // A canvas of one pixel that nothing shows.
  scratch() {
    if (!this.scratchContext) {
      const canvas = document.createElement('canvas');
      canvas.width = 1;
      canvas.height = 1;
      this.scratchContext = canvas.getContext('2d');
    }
    return this.scratchContext;
  }

  // What covers the whole screen drawn again over all of it, around the layout: a sprite is its
  // picture at the layout's size, scaled, and not made a second time at the screen's (the
  // background was the costliest picture a slow phone made, and it made it twice).
  coverImage(item, cover) {
    if (!item.file) {
      this.image({ ...item, r: cover });
      return;
    }
    if (!CanvasPainter.drawsSprite(item)) return;
    const place = this.placeOf(item);
    const over = place && this.placeOf({ ...item, r: cover });
    if (over) this.drawMade(item, place, over);
  }

  // The item's sprite made at its `place` and its shown part drawn at `at` (that place, or the
  // cover's) in the item's alpha; a sprite not made yet leaves a gap in this frame.
  drawMade(item, place, at) {
    const bmp = this.bitmap(item.file, place.image, place.ww, place.wh, item.c);
    if (!bmp) {
      this.gaps.push(item);
      return;
    }
    const { ctx } = this;
    ctx.globalAlpha = this.alpha * Math.min(Math.max(item.c[3], 0), 1);
    ctx.drawImage(bmp, 0, 0, place.shown, place.wh, at.wx, at.wy, at.shown, at.wh);
    ctx.globalAlpha = this.alpha;
  }

  image(item) {
    const { ctx } = this;
    const [x, y, w, h] = item.r;
    // A sprite path that names no file shows nothing, as in the window.
    if (item.skip || w <= 0 || h <= 0 || item.fill <= 0) return;
    if (!item.file) {
      ctx.fillStyle = css(item.c);
      ctx.fillRect(x, y, Math.round(w * item.fill), h);
      return;
    }
    const place = this.placeOf(item);
    if (place) this.drawMade(item, place, place);
  }

  // The keys' focus: a band of the ring's colour between two edges, inside the rectangle, drawn
  // over what lies under it (not blended), as in the window.
  ring(item) {
    const { ctx } = this;
    const [x, y, w, h] = item.r;
    const frame = (inset, width, color) => {
      ctx.fillStyle = css(color);
      const fx = x + inset, fy = y + inset, fw = w - 2 * inset, fh = h - 2 * inset;
      for (const [rx, ry, rw, rh] of [[fx, fy, fw, width], [fx, fy + fh - width, fw, width], [fx, fy, width, fh],
        [fx + fw - width, fy, width, fh]]) {
        ctx.clearRect(rx, ry, rw, rh);
        ctx.fillRect(rx, ry, rw, rh);
      }
    };
    frame(0, item.band, item.edge);
    frame(item.edgePx, item.band - 2 * item.edgePx, item.c);
  }

  // The ascent and descent of the font, in whole pixels, kept with the widths.
  lineMetrics(font, kept) {
    const key = font + '#';
    let metrics = kept.get(key);
    if (metrics === undefined) {
      const m = this.ctx.measureText('Ağ');
      metrics = [Math.ceil(m.fontBoundingBoxAscent), Math.ceil(m.fontBoundingBoxDescent)];
      kept.set(key, metrics);
    }
    return metrics;
  }

  // A box that holds the text's rectangle and every pixel its glyphs and outline may touch: its
  // lines as text() sets them, widened by the outline and by a quarter of the size for glyphs that
  // reach past their advance or the font's ascent and descent.
  textBox(item) {
    if (item.px <= 0 || item.runs.length === 0) return item.r;
    const { lines, ascent, descent } = this.placeLines(item);
    let [left, top, right, bottom] = [item.r[0], item.r[1], item.r[0] + item.r[2], item.r[1] + item.r[3]];
    const margin = (item.outline ? item.outline.px : 0) + Math.ceil(item.px / 4) + 1;
    for (const line of lines) {
      left = Math.min(left, line.left - margin);
      right = Math.max(right, line.left + line.width + margin);
      top = Math.min(top, line.baseline - ascent - margin);
      bottom = Math.max(bottom, line.baseline + descent + margin);
    }
    return [left, top, right - left, bottom - top];
  }

  // The text's lines as text() draws them, each with its runs, width, left edge and baseline, in
  // the item's font (set on the canvas), and the measure of a piece of it.
  placeLines(item) {
    const { ctx } = this;
    const [x, y, w, h] = item.r;
    const font = `${item.bold ? 700 : 400} ${item.px}px ${FONT}`;
    ctx.font = font;
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    // The window sets its texts without kerning: kerned here, a line would be narrower and could
    // wrap at another word.
    ctx.fontKerning = 'none';
    // Until the web font is in, widths are the fallback font's: measured again once it is.
    const widths = this.fontsReady ? this.widths : new Map();
    const measure = (t) => {
      const key = font + '|' + t;
      let width = widths.get(key);
      if (width === undefined) {
        width = Math.round(ctx.measureText(t).width);
        widths.set(key, width);
      }
      return width;
    };
    const runs = item.runs.map(([text, color]) => ({ text, color: css(color) }));
    const lines = layoutText(runs, w, item.wrap, measure);
    const [ascent, descent] = this.lineMetrics(font, widths);
    const lineSkip = ascent + descent;
    const height = lines.length ? (lines.length - 1) * lineSkip + ascent + descent : 0;
    let top = y;
    if (item.valign === 'm') top += Math.trunc((h - height) / 2);
    if (item.valign === 'b') top += h - height;
    const placed = lines.map((line, i) => {
      let left = x;
      if (item.align === 'c') left += Math.trunc((w - line.width) / 2);
      if (item.align === 'r') left += w - line.width;
      return { runs: line.runs, width: line.width, left, baseline: top + i * lineSkip + ascent };
    });
    return { lines: placed, ascent, descent, measure };
  }

  text(item) {
    const { ctx } = this;
    if (item.px <= 0 || item.runs.length === 0) return;
    const { lines, measure } = this.placeLines(item);
    const pieces = [];
    for (const line of lines) {
      let left = line.left;
      for (const run of line.runs) {
        pieces.push({ text: run.text, color: run.color, x: left, y: line.baseline });
        left += measure(run.text);
      }
    }
    if (item.outline) {
      ctx.strokeStyle = css(item.outline.c);
      ctx.lineWidth = 2 * item.outline.px;
      ctx.lineJoin = 'round';
      for (const p of pieces) ctx.strokeText(p.text, p.x, p.y);
    }
    for (const p of pieces) {
      ctx.fillStyle = p.color;
      ctx.fillText(p.text, p.x, p.y);
    }
  }
}
