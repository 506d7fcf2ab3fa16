#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one briefly on its seed corpus.
# Usage: scripts/fuzz.sh [seconds-per-target]   (default: 20)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
build="$here/build-fuzz"
# The preset fuzz of CMakePresets.json: clang, -O1 and line tables, as for the sanitizers'
# tests (scripts/sanitize.sh).
cmake -S "$here" --preset fuzz
targets=$(grep -rhoE 'vlr16_add_fuzzer\(\s*[A-Za-z0-9_]+' "$here/fuzz" --include=CMakeLists.txt \
          | sed -E 's/vlr16_add_fuzzer\(\s*//' | sort -u)
[ -n "$targets" ] || { echo "no fuzz targets"; exit 0; }
cmake --build "$build" -j"$(nproc)" --target $targets
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
for t in $targets; do
  exe=$(find "$build/fuzz" -type f -name "$t" -perm -u+x | head -n 1)
  area=$(basename "$(dirname "$exe")")
  work=$(mktemp -d)
  seeds="$here/fuzz/$area/corpus"
  args=(-max_total_time="$seconds" -rss_limit_mb=4096)
  # Inputs as large as the files these readers meet: one byte past the bench description's
  # and the manifest's 64 KB limits, and theory texts and bitmaps of the same order.
  case "$area" in
    core|richtext|bench|report) args+=(-max_len=65537) ;;
  esac
  dict=$(find "$here/fuzz/$area" -maxdepth 1 -name '*.dict' | head -n 1)
  [ -n "$dict" ] && args+=(-dict="$dict")
  echo "== $t ($seconds s)"
  if [ -d "$seeds" ]; then
    "$exe" "${args[@]}" "$work" "$seeds"
  else
    "$exe" "${args[@]}" "$work"
  fi
  rm -rf "$work"
done
