#!/usr/bin/env bash
# Installs what is missing, builds the release and the sanitizer builds, runs every test of both,
# runs the fuzz targets briefly, builds the headless game with emscripten and plays every scenario
# under node (so the core stays portable, checked by libc++ 13 itself), and ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

# Tests never touch the real home folder nor need a display or a sound card.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

jobs=$(nproc)

cmake --preset fuzz >/dev/null
# The fuzz targets join the `fuzzers` target as their libraries add them; until one does, skip.
# (The list goes to a file first: grep -q stops reading at its match, and under pipefail the writer's
# broken pipe would read as "no fuzz targets".)
cmake --build --preset fuzz --target help >"$scratch/fuzz-targets.txt"
if grep -q '^fuzzers:' "$scratch/fuzz-targets.txt"; then
  cmake --build --preset fuzz -j "$jobs" --target fuzzers
  ./scripts/run-fuzzers.sh build/fuzz 20
else
  echo "no fuzz targets yet: fuzzing skipped"
fi

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
asan_status=0
ctest --preset asan -j "$jobs" >"$scratch/asan.log" 2>&1 || asan_status=$?
tail -n 40 "$scratch/asan.log" | sed -n '/tests passed\|tests failed\|The following tests FAILED/,$p'
[ $asan_status -eq 0 ] || { echo "sanitizer build: tests failed"; cat "$scratch/asan.log" | grep -E 'Failed|\*\*\*' ; }

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
release_status=0
ctest --preset release -j "$jobs" || release_status=$?

# The Debian package, made once from the release build; lintian judges it where it is installed.
package_status=0
(cd build/release && rm -f yedisoru_*.deb && cpack -G DEB >"$scratch/cpack.log" 2>&1) ||
  { package_status=1; echo "cpack failed:"; cat "$scratch/cpack.log"; }
if [ $package_status -eq 0 ] && command -v lintian >/dev/null; then
  lintian --fail-on error build/release/yedisoru_*.deb >"$scratch/lintian.log" 2>&1 || package_status=1
  grep -v '^running with root privileges' "$scratch/lintian.log" || true
  [ $package_status -eq 0 ] || echo "lintian: the package has errors"
fi

# The WebAssembly build has no unit tests (no GoogleTest there); it plays the scenario scripts and
# runs the tools' checks under node, with the same runner as the native build.
cmake --preset wasm-headless >/dev/null
cmake --build --preset wasm-headless -j "$jobs"
wasm_status=0
ctest --preset wasm-headless -j "$jobs" || wasm_status=$?

# The browser game: its site folder played in Debian's chromium (tests/web), the scenarios through the
# page with the saves in IndexedDB and compared with the release build's.
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
[ -d tests/web/node_modules/playwright-core ] && [ -d tests/web/node_modules/@axe-core/playwright ] ||
  (cd tests/web && npm ci --no-audit --no-fund)
web_status=0
(cd tests/web && YEDISORU_DESKTOP="$PWD/../../build/release/app/yedisoru" node --test web.test.mjs desktop_frames.test.mjs storage_faults.test.mjs move.test.mjs every_player.test.mjs) ||
  web_status=$?

[ $asan_status -eq 0 ] && [ $release_status -eq 0 ] && [ $package_status -eq 0 ] && [ $wasm_status -eq 0 ] && [ $web_status -eq 0 ]
