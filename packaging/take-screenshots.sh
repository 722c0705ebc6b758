#!/bin/sh
# Photographs every screen for the package's documentation folder with the game's own offscreen mode:
# take-screenshots.sh YEDISORU SCRIPT OUT_DIR
# A fresh data folder each time, so the pictures show a first start whatever was built before; nothing
# of the home folder is read or written, and no display or sound card is needed.
set -eu
game=$1 script=$2 out=$3
scratch="$out.work"
rm -rf "$out" "$scratch"
mkdir -p "$out" "$scratch/data" "$scratch/xdg" "$scratch/cache"
cd "$out"
XDG_DATA_HOME="$scratch/xdg" XDG_CACHE_HOME="$scratch/cache" SDL_AUDIODRIVER=dummy \
  "$game" --offscreen --seed 1 --locale tr_TR --data-dir "$scratch/data" --script "$script" >/dev/null
rm -rf "$scratch"
