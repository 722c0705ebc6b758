#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game in a window.
# `./run.sh --web [PORT]` builds the browser game's site folder instead and serves it on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
if [ "${1:-}" = "--web" ]; then
  port=${2:-8014}
  cmake --preset web >/dev/null
  cmake --build --preset web
  echo "Yedi Soru: http://127.0.0.1:$port/  (the folder build/web/site; Ctrl+C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
fi
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/app/yedisoru "$@"
