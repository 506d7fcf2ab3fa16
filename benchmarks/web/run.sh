#!/usr/bin/env bash
# The browser page's figures: its transfer size compressed with gzip and with brotli (each
# file, as a web server that compresses sends it: gzip -9, brotli -q 11), and, over several walks in headless Chromium from a local
# server (scripts/webwalk.py), the median time from the page's load to the start screen and
# from a click on the report button to the preview.
# Usage: benchmarks/web/run.sh [runs] [web-build-dir]   (default: 5 runs, build-web; the
# page is built by scripts/web.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-5}
build=${2:-$here/build-web}
site=$build/site
total=0
total_brotli=0
for file in "$site"/*; do
  [ -f "$file" ] || continue
  size=$(gzip -9 -c "$file" | wc -c)
  size_brotli=$(brotli -q 11 -c "$file" | wc -c)
  total=$((total + size))
  total_brotli=$((total_brotli + size_brotli))
  printf '%-16s %9d bytes, %9d gzipped, %9d brotli\n' "$(basename "$file")" "$(stat -c %s "$file")" \
    "$size" "$size_brotli"
done
awk -v total="$total" 'BEGIN { printf "Page transfer size, gzipped: %d bytes, %.2f MB (%.2f MiB)\n", total, total / 1e6, total / 1048576 }'
awk -v total="$total_brotli" 'BEGIN { printf "Page transfer size, brotli: %d bytes, %.2f MB (%.2f MiB)\n", total, total / 1e6, total / 1048576 }'
out=$(mktemp -d)
for run in $(seq "$runs"); do
  /usr/bin/python3 "$here/scripts/webwalk.py" "$site" "$out/$run" >/dev/null
done
/usr/bin/python3 - "$out" "$runs" <<'PY'
import json, statistics, sys
out, runs = sys.argv[1], int(sys.argv[2])
figures = [json.load(open(f"{out}/{r}/figures.json")) for r in range(1, runs + 1)]
for key, label in (("load_to_start_screen_s", "page load to start screen"),
                   ("report_click_to_preview_s", "report click to preview")):
    values = [f[key] for f in figures]
    print(f"{label}: median {statistics.median(values):.2f} s (min {min(values):.2f}, "
          f"max {max(values):.2f}, {runs} walks)")
PY
rm -rf "$out"
