#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (float-cast-overflow included: a
# floating-point value converted out of its type's range stops the test) and runs the tests
# again: the presets sanitize of CMakePresets.json, in build-asan (-O1 and line tables: what the
# sanitizers need for their reports, built in less time than -O2 with full debugging
# information).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here" # cmake --build and ctest find the presets in the current folder
cmake --preset sanitize
cmake --build --preset sanitize -j"$(nproc)"
ctest --preset sanitize
