#!/usr/bin/env bash
# Builds the Debian package with CPack, in a build folder of its own without the tests, the
# benchmarks and the developer tools (the preset package of CMakePresets.json), compiled and
# linked with Debian's hardening flags (dpkg-buildflags with hardening=+all: fortify, stack
# protector, full RELRO with bind-now, PIE), which the preset reads from the variables
# VLR16_DEB_CPPFLAGS, VLR16_DEB_CXXFLAGS and VLR16_DEB_LDFLAGS set here. The packages the
# build needs are installed as scripts/setup.sh does.
# The last line printed is the path of the package, vlr16_<version>-<revision>_<arch>.deb.
# Usage: scripts/package.sh [build-dir]   (default: build-package)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-package}
# dpkg-buildflags comes with dpkg-dev, one of the packages setup.sh installs.
"$here/scripts/setup.sh" --packages-only
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
VLR16_DEB_CPPFLAGS=$cppflags VLR16_DEB_CXXFLAGS=$cxxflags VLR16_DEB_LDFLAGS=$ldflags \
  cmake -S "$here" --preset package -B "$build"
cmake --build "$build" -j"$(nproc)"
out="$build/package"
rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$out")
debs=("$out"/vlr16_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no package in $out" >&2; exit 1; }
echo "${debs[0]}"
