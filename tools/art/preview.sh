#!/bin/sh
# Renders every sprite with SDL2_image (the game's own SVG rasteriser) and makes contact sheets.
# usage: tools/art/preview.sh [OUT_DIR]   (default /tmp/yedisoru-art)
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-/tmp/yedisoru-art}
mkdir -p "$out/png"
gcc -O2 "$here/svgpreview.c" -o "$out/svgpreview" $(sdl2-config --cflags --libs) -lSDL2_image
cd "$here/../../assets"
find . -name '*.svg' | sed 's|^\./||' | sort | xargs "$out/svgpreview" "$out/png" >/dev/null
cd "$out/png"
for group in $(ls | sed 's/_.*//' | sort -u); do
  montage -label '%t' -background '#6f6f6f' -fill white -pointsize 14 -geometry '+8+8' -tile 4x \
    "$group"_*.png "$out/sheet-$group.png"
done
echo "$out"
