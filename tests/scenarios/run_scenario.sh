#!/usr/bin/env bash
# Plays one scenario through the game: run_scenario.sh YEDISORU DIR/NAME.scn
# Launches NAME.scn, then NAME.2.scn, NAME.3.scn ... while they exist, all on one fresh data folder,
# each as `yedisoru --headless --seed 1 --data-dir DATA [args] --script FILE`. The leading comment
# lines of each launch may say:
#   # args: --seed 7 --locale en_US   more options for this launch (a later option wins)
#   # fixture: NAME                   copy DIR/fixtures/NAME/ into the data folder before this launch
#   # exit: 1                         the exit code this launch must end with (default 0)
#   # needs: threads                  skip the whole scenario (exit 77) in a build without threads
# From the environment: YEDISORU_LAUNCHER, words put before YEDISORU (a cross build's emulator, such
# as "node --no-experimental-fetch" for the emscripten build), and YEDISORU_THREADS=no for a build
# without threads.
set -euo pipefail
game=$1 first=$2
dir=$(cd "$(dirname "$first")" && pwd)
base=$(basename "$first" .scn)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
data="$scratch/data"
mkdir -p "$data" "$scratch/work" "$scratch/xdg" "$scratch/cache"
# Nothing of the real home folder, no display, no sound card.
export XDG_DATA_HOME="$scratch/xdg" XDG_CACHE_HOME="$scratch/cache" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

trim() {
  local s=$1
  s=${s#"${s%%[![:space:]]*}"}
  printf '%s' "${s%"${s##*[![:space:]]}"}"
}

launches=("$dir/$base.scn")
n=2
while [ -f "$dir/$base.$n.scn" ]; do
  launches+=("$dir/$base.$n.scn")
  n=$((n + 1))
done

read -r -a launcher <<<"${YEDISORU_LAUNCHER:-}"

for scn in "${launches[@]}"; do
  args=()
  expected=0
  while IFS= read -r line || [ -n "$line" ]; do
    line=$(trim "$line")
    [ -z "$line" ] && continue
    [ "${line:0:1}" = "#" ] || break  # the leading comments end at the first command
    text=$(trim "${line#\#}")
    value=$(trim "${text#*:}")
    case "$text" in
      args:*) read -r -a more <<<"$value" && args+=("${more[@]}") ;;
      fixture:*)
        [ -d "$dir/fixtures/$value" ] || { echo "$(basename "$scn"): no fixture folder fixtures/$value"; exit 1; }
        cp -a "$dir/fixtures/$value/." "$data/" ;;
      exit:*) expected=$value ;;
      needs:*)
        if [ "$value" = threads ] && [ "${YEDISORU_THREADS:-yes}" = no ]; then
          echo "$(basename "$scn"): skipped: this build has no threads, and the scenario posts from one"
          exit 77
        fi ;;
    esac
  done <"$scn"
  echo "+ yedisoru --headless --seed 1 --data-dir DATA ${args[*]} --script $(basename "$scn")"
  status=0
  (cd "$scratch/work" && "${launcher[@]}" "$game" --headless --seed 1 --data-dir "$data" "${args[@]}" --script "$scn") || status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "$(basename "$scn"): exit $status, expected $expected"
    exit 1
  fi
done
