#!/usr/bin/env bash
# The browser page's figures: its transfer size compressed with gzip and with brotli (each
# file, as a web server that compresses sends it), and, over several walks in headless
# Chromium and in Firefox under Xvfb from a local server (scripts/webwalk.py), the median time
# from the page's load to the start screen (the first visit, and offline from the service
# worker's cache) and from a click on the report button to the preview.
# Usage: benchmarks/web/run.sh [runs] [web-build-dir] [browsers]   (default: 5 runs,
# build-web, "chromium firefox"; the page is built by scripts/web.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-5}
build=${2:-$here/build-web}
browsers=${3:-chromium firefox}
site=$build/site
total=0
total_br=0
# Every file the site serves, its icons and licences too: the service worker fetches them all
# at the first visit.
while IFS= read -r file; do
  size=$(gzip -9 -c "$file" | wc -c)
  size_br=$(brotli -c -q 11 "$file" | wc -c)
  total=$((total + size))
  total_br=$((total_br + size_br))
  printf '%-30s %9d bytes, %9d gzipped, %9d brotli\n' "${file#"$site"/}" \
    "$(stat -c %s "$file")" "$size" "$size_br"
done < <(find "$site" -type f | sort)
awk -v total="$total" 'BEGIN { printf "Page transfer size, gzipped: %d bytes, %.2f MB (%.2f MiB)\n", total, total / 1e6, total / 1048576 }'
awk -v total="$total_br" 'BEGIN { printf "Page transfer size, brotli: %d bytes, %.2f MB (%.2f MiB)\n", total, total / 1e6, total / 1048576 }'
out=$(mktemp -d)
for browser in $browsers; do
  for run in $(seq "$runs"); do
    if [ "$browser" = firefox ]; then
      xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/python3 "$here/scripts/webwalk.py" \
        --browser=firefox "$site" "$out/$browser-$run" >/dev/null
    else
      /usr/bin/python3 "$here/scripts/webwalk.py" "$site" "$out/$browser-$run" >/dev/null
    fi
  done
done
/usr/bin/python3 - "$out" "$runs" $browsers <<'PY'
import json, statistics, sys
out, runs, browsers = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
for browser in browsers:
    figures = [json.load(open(f"{out}/{browser}-{r}/figures.json")) for r in range(1, runs + 1)]
    for keys, label in ((["load_to_start_screen_s"], "page load to start screen"),
                        (["offline", "offline", "load_to_start_screen_s"],
                         "page load to start screen offline, from the service worker's cache"),
                        (["report_click_to_preview_s"], "report click to preview")):
        values = []
        for f in figures:
            for key in keys:
                f = f[key]
            values.append(f)
        print(f"{browser}, {label}: median {statistics.median(values):.2f} s "
              f"(min {min(values):.2f}, max {max(values):.2f}, {runs} walks)")
PY
rm -rf "$out"
