#!/usr/bin/env bash
# The SDL front end's process figures beside its floor (sdl_floor.cpp, a program that only opens a
# window and presents an empty frame):
#   1. process start to the first frame drawn offscreen, and the peak resident memory of that run;
#   2. processor time while a window shows a screen on which nothing changes (under xvfb-run);
#   3. processor time while a window shows a contest's question with its countdown running: the
#      player's two taps (start, then a category) come from the X server's test extension.
# Usage: bench/floor/measure-sdl.sh [BUILD_DIR]   (default build/release, with app/yedisoru built)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
game=$build/app/yedisoru
[ -x "$game" ] || { echo "no $game: build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
floor=$work/sdl_floor
# shellcheck disable=SC2046
c++ -O2 -std=c++20 bench/floor/sdl_floor.cpp $(pkg-config --cflags --libs sdl2) -o "$floor"
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
runs=${RUNS:-15}
seconds=${SECONDS_IDLE:-10}

# "MEDIAN_MS MEDIAN_KIB" over $runs runs of the command: milliseconds from starting it to the moment
# the file WATCH appears (to its exit when WATCH is "-"), and its peak resident memory.
measure_start() {
  python3 - "$runs" "$@" <<'PY'
import os, statistics, subprocess, sys, time
runs, watch, cmd = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
times, peaks = [], []
for _ in range(runs):
    if watch != "-" and os.path.exists(watch):
        os.remove(watch)
    start = time.perf_counter()
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seen = None
    while watch != "-" and seen is None:
        if os.path.exists(watch):
            seen = time.perf_counter()
        elif p.poll() is not None:
            break
        else:
            time.sleep(0.0002)
    _, status, usage = os.wait4(p.pid, 0)
    end = time.perf_counter()
    if status != 0 or (watch != "-" and seen is None):
        sys.exit("measure: %s failed" % " ".join(cmd))
    times.append(((seen or end) - start) * 1000)
    peaks.append(usage.ru_maxrss)
print("%d %d" % (statistics.median(times), statistics.median(peaks)))
PY
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

echo "== start to first frame, offscreen (median of $runs runs)"
# The game draws its first frame for the scenario's one line, `screenshot`, which opens the picture's
# file as soon as the frame is drawn (every sprite sharp): the time is taken when the file appears,
# before the PNG is written. The floor presents its empty frame and exits: its time is to its exit.
printf 'screenshot %s\n' "$work/first.png" >"$work/first.scn"
read -r g_ms g_kib < <(measure_start "$work/first.png" "$game" --offscreen --data-dir "$work/game-data" \
  --script "$work/first.scn")
read -r f_ms f_kib < <(measure_start - "$floor" --offscreen)
read -r h_ms h_kib < <(measure_start - "$game" --headless --data-dir "$work/game-data" --script /dev/null)
printf '%-44s %8s %8s\n' "" "ms" "MiB"
printf '%-44s %8d %8.1f\n' "yedisoru --offscreen, first frame drawn" "$g_ms" "$(ratio "$g_kib" 1024)"
printf '%-44s %8d %8.1f\n' "floor: empty frame presented" "$f_ms" "$(ratio "$f_kib" 1024)"
printf '%-44s %8d %8.1f\n' "(yedisoru --headless, scene loaded, no frame)" "$h_ms" "$(ratio "$h_kib" 1024)"
printf '%-44s %8s %8s\n' "ratio game / floor" "$(ratio "$g_ms" "$f_ms")" "$(ratio "$g_kib" "$f_kib")"

# Inside the X server: each program shows its screen (a still one, or with `contest` the first question
# of a contest, reached by the player's two taps), and its processor time over $seconds seconds after
# a settling time, in percent of one core. The screen is 1080 x 1920, so that the default 540 x 960
# window sits at (270, 480) at half the reference size (no window manager moves it): a reference point
# (x, y) is at (270 + x / 2, 480 + y / 2).
cat >"$work/cpu.sh" <<'INNER'
set -euo pipefail
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
seconds=$1
screen=$2
shift 2
"$@" >/dev/null 2>&1 &
pid=$!
# A press and release at a screen point through XTest (libXtst, reached with ctypes: no headers).
click() {
  python3 - "$1" "$2" <<'PY'
import ctypes, sys, time
x11, xtst = ctypes.CDLL("libX11.so.6"), ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
d = ctypes.c_void_p(x11.XOpenDisplay(None))
xtst.XTestFakeMotionEvent(d, -1, int(sys.argv[1]), int(sys.argv[2]), 0)
x11.XFlush(d)
time.sleep(0.1)
for down in (1, 0):
    xtst.XTestFakeButtonEvent(d, 1, down, 0)
    x11.XFlush(d)
    time.sleep(0.05)
x11.XCloseDisplay(d)
PY
}
sleep 6  # start-up, the first frames (the game opens with a few seconds of loading animation)
if [ "$screen" = contest ]; then
  click 540 1197  # the preloader's start button, reference (540, 1435)
  sleep 1
  click 540 830   # the general-knowledge category, reference (540, 700): its 60 s countdown starts
  sleep 1
fi
hz=$(getconf CLK_TCK)
before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep "$seconds"
after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
awk -v d="$((after - before))" -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.2f\n", 100 * d / hz / s}'
INNER
cpu() { xvfb-run -a -s "-screen 0 1080x1920x24" bash "$work/cpu.sh" "$seconds" "$@"; }

echo "== processor time in a window (xvfb-run, ${seconds} s)"
g_cpu=$(cpu still "$game" --data-dir "$work/game-data")
c_cpu=$(cpu contest "$game" --data-dir "$work/contest-data")
f_cpu=$(cpu still "$floor")
printf '%-44s %7s%%\n' "yedisoru, still opening screen" "$g_cpu"
printf '%-44s %7s%%\n' "yedisoru, question, countdown running" "$c_cpu"
printf '%-44s %7s%%\n' "floor: empty frame presented at 60 Hz" "$f_cpu"
printf '%-44s %8s %8s\n' "ratio game / floor (still, question)" "$(ratio "$g_cpu" "$f_cpu")" "$(ratio "$c_cpu" "$f_cpu")"
