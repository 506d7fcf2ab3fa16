#!/usr/bin/env bash
# Start-up against the floor: a bare Qt program that shows one 505 x 233 window and quits
# after its first paint. Both run alternately under one Xvfb server, at least 21 times each;
# the script prints the median wall time and the median peak memory of each, and the ratios.
# Usage: benchmarks/startup/run.sh [runs] [build-dir]   (runs: 21 or more, default 21)
# The floor's sources are ../shared/floor beside the repository, or VLR16_FLOOR.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-21}
[ "$runs" -ge 21 ] || { echo "at least 21 runs" >&2; exit 2; }
build=${2:-$here/build}
floor_src=$(cd "${VLR16_FLOOR:-$here/../shared/floor}" && pwd) # the floor's sources
floor_build="$build/floor"
cmake -S "$floor_src" -B "$floor_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$floor_build" >/dev/null
cmake --build "$build" --target vlr16_startup_probe >/dev/null
xvfb-run -a -s "-screen 0 1280x1024x24" python3 - "$runs" "$floor_build/qt_floor" \
    "$build/benchmarks/startup/vlr16_startup_probe" <<'PY'
import os, statistics, subprocess, sys, time
runs, floor, probe = int(sys.argv[1]), sys.argv[2], sys.argv[3]
def once(exe):
    start = time.perf_counter()
    proc = subprocess.Popen([exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        raise SystemExit(f"{exe} exited with {status}")
    return wall, usage.ru_maxrss
once(floor); once(probe)  # warm the caches once
res = {floor: [], probe: []}
for _ in range(runs):
    for exe in (floor, probe):
        res[exe].append(once(exe))
def med(exe, i): return statistics.median(r[i] for r in res[exe])
fw, pw = med(floor, 0), med(probe, 0)
fm, pm = med(floor, 1), med(probe, 1)
print(f"floor : wall {fw*1000:.1f} ms, peak RSS {fm/1024:.1f} MiB ({runs} runs)")
print(f"vlr16 : wall {pw*1000:.1f} ms, peak RSS {pm/1024:.1f} MiB ({runs} runs)")
print(f"ratio : wall {pw/fw:.2f}x, memory {pm/fm:.2f}x (target at most 1.2x each)")
PY
