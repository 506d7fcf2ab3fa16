#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (float-cast-overflow included: a
# floating-point value converted out of its type's range stops the test) and runs the tests
# again.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-asan"
# -O1 and line tables: what the sanitizers need for their reports, built in less time than
# -O2 with full debugging information.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVLR16_SANITIZE=ON \
      -DVLR16_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
      -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j2
