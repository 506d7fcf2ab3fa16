#!/usr/bin/env bash
# Builds the Debian package with CPack, in a build folder of its own without the tests, the
# benchmarks and the developer tools, compiled and linked with Debian's hardening flags
# (dpkg-buildflags with hardening=+all: fortify, stack protector, full RELRO with bind-now,
# PIE). The packages the build needs are installed as scripts/setup.sh does.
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
"$here/scripts/setup.sh" "$build" -DBUILD_TESTING=OFF -DVLR16_BENCHMARKS=OFF \
  "-DCMAKE_CXX_FLAGS=$cppflags $cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
  "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags"
out="$build/package"
rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$out")
debs=("$out"/vlr16_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no package in $out" >&2; exit 1; }
echo "${debs[0]}"
