#!/usr/bin/env bash
# Sets up and builds as scripts/setup.sh does, then builds the Debian package with CPack.
# The last line printed is the path of the package, vlr16_<version>_<arch>.deb.
# Usage: scripts/package.sh [build-dir]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
"$here/scripts/setup.sh" "$build"
out="$build/package"
rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$out")
debs=("$out"/vlr16_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no package in $out" >&2; exit 1; }
echo "${debs[0]}"
