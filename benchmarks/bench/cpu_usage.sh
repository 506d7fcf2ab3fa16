#!/usr/bin/env bash
# CPU used by the bench while a discharge animates on screen, and while it is idle, each
# over 5 s under Xvfb, from the process's user + system ticks in /proc/<pid>/stat.
# Usage: benchmarks/bench/cpu_usage.sh <path to bench_cpu_host> [seconds]
set -euo pipefail
host=${1:?path to bench_cpu_host}
seconds=${2:-5}
hz=$(getconf CLK_TCK)

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

measure() {
    local mode=$1
    "$host" "$mode" > /tmp/bench_cpu_host.$$ 2>/dev/null &
    local pid=$!
    for _ in $(seq 50); do grep -q ready /tmp/bench_cpu_host.$$ 2>/dev/null && break; sleep 0.1; done
    sleep 1 # start-up and the first charge are not measured
    local t0 c0 t1 c1
    t0=$(date +%s.%N); c0=$(ticks "$pid")
    sleep "$seconds"
    t1=$(date +%s.%N); c1=$(ticks "$pid")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    rm -f /tmp/bench_cpu_host.$$
    awk -v m="$mode" -v c="$((c1 - c0))" -v hz="$hz" -v t0="$t0" -v t1="$t1" \
        'BEGIN { printf "%-8s %5.1f %% of one core (%d ticks in %.2f s)\n", m, 100 * c / hz / (t1 - t0), c, t1 - t0 }'
}

if [ -z "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
measure animate
measure idle
