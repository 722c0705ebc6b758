#!/usr/bin/env python3
"""Prints every character the game can put on screen, for cutting the web font down to them.

The font served to a browser holds only these glyphs: printable ASCII and the Latin letters of
Turkish (and the rest of Latin-1 and Latin Extended-A, so a player's own text never falls back to
another font), the typographic marks the texts use, and every character found in the scene, the
question bank and the game's own string literals, so a new question never shows a missing glyph.
Usage: game_characters.py SOURCE_DIR > characters.txt
"""
import pathlib
import re
import sys

BASE_RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x2010, 0x2027), (0x2030, 0x203A), (0x20AC, 0x20AC),
               (0x20BA, 0x20BA)]
STRING_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def characters(source: pathlib.Path) -> set:
    found = {chr(c) for lo, hi in BASE_RANGES for c in range(lo, hi + 1)}
    texts = [source / "assets" / "scene.json", *sorted((source / "assets" / "sorular").glob("*.txt"))]
    for path in texts:
        found.update(path.read_text(encoding="utf-8"))
    for path in sorted((source / "game").rglob("*.cpp")) + sorted((source / "game").rglob("*.h")):
        for literal in STRING_LITERAL.findall(path.read_text(encoding="utf-8")):
            found.update(literal)
    return {c for c in found if c.isprintable() and c != "\\"} | {"\\"}


def main() -> int:
    if len(sys.argv) != 2:
        print("usage: game_characters.py SOURCE_DIR", file=sys.stderr)
        return 2
    sys.stdout.write("".join(sorted(characters(pathlib.Path(sys.argv[1])))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
