#!/usr/bin/env bash
# Sets up, builds in Release and runs every test headless (the presets release of
# CMakePresets.json).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build"
cd "$here" # ctest finds the presets in the current folder
ctest --preset release
