// Where an object of the scene is, in reference coordinates (1080 x 1920), from assets/scene.json:
// each rectangle is relative to its parent's top left.
import { readFileSync } from 'node:fs';

export function sceneRect(sceneFile, path) {
  const scene = JSON.parse(readFileSync(sceneFile, 'utf8'));
  let x = 0, y = 0, found = null;
  let level = scene.objects;
  for (const name of path.split('/').filter(Boolean)) {
    found = (level || []).find((o) => o.name === name);
    if (!found) throw new Error(`no object ${path} in the scene (at ${name})`);
    const [rx, ry] = found.rect || [0, 0];
    x += rx;
    y += ry;
    level = found.children;
  }
  const [, , w, h] = found.rect;
  return { x, y, w, h };
}

// The centre of a reference rectangle in CSS pixels of a page whose canvas fills the viewport.
export function centreOnPage(rect, viewport) {
  const s = Math.min(viewport.width / 1080, viewport.height / 1920);
  const left = (viewport.width - 1080 * s) / 2, top = (viewport.height - 1920 * s) / 2;
  return { x: left + (rect.x + rect.w / 2) * s, y: top + (rect.y + rect.h / 2) * s };
}
