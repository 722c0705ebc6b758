#!/usr/bin/env bash
# Builds the thread-sanitizer preset and runs, under it, the tests that start threads: the SDL front
# end (sprites rasterised on their own threads), the advert network and the game's adverts (reports
# posted from other threads), and the advert scenarios. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "${JOBS:-6}"
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 suppressions=$PWD/tests/tsan.supp"
for program in test_platform_sdl test_platform_adnet test_game_ads; do
  echo "== $program"
  build/tsan/tests/$program --gtest_brief=1
done
ctest --preset tsan -j "${JOBS:-6}" -R '^scenario\.adverts'
