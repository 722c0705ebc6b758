// The page's line breaking, case by case from the table that the window's is held to as well
// (tests/platform/render/text_layout_test.cpp), so that a text wraps alike in the browser and the window.
// Plain node: no browser and no build.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { layoutText } from '../../platform/web/page/painter.js';

const table = JSON.parse(readFileSync(new URL('../data/text_layout_cases.json', import.meta.url), 'utf8'));

// The table's measure: a width for each code point, those of the table or else `otherWidth`.
function measure(text) {
  let w = 0;
  for (const letter of text) w += table.widths[letter] ?? table.otherWidth;
  return w;
}

// The painter compares colours as it is given them (its CSS strings); the table's names serve as well.
const runs = (written) => written.map(([text, color]) => ({ text, color }));
const written = (rs) => rs.map((r) => [r.text, r.color]);

test('the page breaks lines as the shared table of cases says', () => {
  assert.ok(table.cases.length > 0);
  for (const c of table.cases) {
    const lines = layoutText(runs(c.runs), c.maxWidth, c.wrap, measure);
    assert.deepEqual(lines.map((l) => written(l.runs)), c.lines, c.what);
    // A line's width is what its runs measure, so that alignment centres what is drawn.
    for (const l of lines) assert.equal(l.width, l.runs.reduce((w, r) => w + measure(r.text), 0), c.what);
  }
});
