#!/usr/bin/env bash
# Runs every fuzz target found in a fuzz build for a few seconds each: BUILD_DIR SECONDS
set -euo pipefail
build=$1 seconds=$2
found=0
while IFS= read -r target; do
  found=1
  name=$(basename "$target")
  corpus="$build/corpus-$name"
  mkdir -p "$corpus"
  seeds="fuzz/$name"
  seed_args=()
  [ -d "$seeds" ] && seed_args=("$seeds")
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -print_final_stats=0 "$corpus" "${seed_args[@]}" >"$build/$name.log" 2>&1 \
    || { echo "fuzz target $name found a fault:"; tail -n 40 "$build/$name.log"; exit 1; }
done < <(find "$build" -maxdepth 3 -type f -name 'fuzz_*' -perm -u+x 2>/dev/null)
[ $found -eq 1 ] || echo "no fuzz targets built"
