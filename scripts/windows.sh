#!/usr/bin/env bash
# Makes the Windows installer on Debian 12 and tries it under Wine:
#  1. the Qt 6.4.2 kit for 64-bit Windows (scripts/windows-kit.sh), kept in ~/.cache/vlr16 and
#     built again only when it is missing or its recipe changed;
#  2. the program and every test, cross-built with cmake/mingw-w64-x86_64.cmake (the preset
#     windows of CMakePresets.json);
#  3. the tests under Wine, headless (the offscreen platform);
#  4. the NSIS installer vlr16-<version>-win64.exe (cpack -G NSIS, which runs makensis) and
#     the MSI package vlr16-<version>-win64.msi (cpack -G External, which runs msitools'
#     wixl on the same staged files), its tables checked (scripts/check-msi.sh);
#  5. the installer tried in a fresh Wine prefix (scripts/windows-try.sh), its screenshots
#     saved beside it;
#  6. the MSI package tried in another (scripts/windows-try-msi.sh), with the MSI of a later
#     test version for the upgrade.
# Prints the installer's path as its last line.
# Usage: scripts/windows.sh [build-dir]   (default: build-windows)
#        scripts/windows.sh --packages-only   (installs what is missing, builds nothing)
#        scripts/windows.sh --kit-only        (and makes the Qt kit: step 1 alone)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
mode=all
case "${1:-}" in
  --packages-only | --kit-only) mode=$1; shift ;;
esac
build=${1:-$here/build-windows}
host=$here/build # a build for this machine: its vlr16_rendericon draws the pictures
began=$(date +%s)
elapsed() { echo "$(( ($(date +%s) - $1) / 60 )) min $(( ($(date +%s) - $1) % 60 )) s"; }

packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-svg-dev
          qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev
          libbenchmark-dev g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine nsis
          msitools wixl fonts-liberation fonts-croscore fonts-dejavu-core poppler-utils xvfb
          xauth x11-apps netpbm xdotool locales)
source "$here/scripts/packages.sh"
install_missing "${packages[@]}"
# Tests run under Russian regional settings too: Wine takes its Windows locale from it.
ensure_locale ru_RU.UTF-8
[ "$mode" = --packages-only ] && exit 0

# 1. The Qt kit. Its key is the recipe's commands: the kit script and the toolchain file
# without their comments.
cache=${VLR16_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vlr16}
kit=$cache/qt-6.4.2-mingw64
recipe=$(cat "$here/scripts/windows-kit.sh" "$here/cmake/mingw-w64-x86_64.cmake" |
         grep -v '^[[:space:]]*#' | sha256sum | cut -d' ' -f1)
hold_kit_lock "$kit" Windows
if [ "$(cat "$kit/vlr16-recipe.sha256" 2>/dev/null)" != "$recipe" ]; then
  echo "Building the Qt kit for Windows in $kit (some 30 minutes on two cores)"
  step=$(date +%s)
  nice -n 19 "$here/scripts/windows-kit.sh" "$kit"
  echo "$recipe" >"$kit/vlr16-recipe.sha256"
  echo "Qt kit built in $(elapsed "$step"): $(du -sh "$kit" | cut -f1)"
fi
exec 9>&-
[ "$mode" = --kit-only ] && exit 0

# 2. The cross build. The pictures are rendered by the host's tool.
if [ ! -f "$host/CMakeCache.txt" ]; then
  cmake -S "$here" --preset release -B "$host"
fi
cmake --build "$host" --target vlr16_rendericon -j2
step=$(date +%s)
VLR16_CACHE=$cache cmake -S "$here" --preset windows -B "$build" # the kit: $cache/qt-6.4.2-mingw64
cmake --build "$build" -j2
echo "Cross build: $(elapsed "$step")"

# 3. The tests under Wine, in the build's own prefix (made first, so that two tests starting
# at once do not both make it).
step=$(date +%s)
[ -f "$build/wine-prefix/system.reg" ] || "$build/wine-run.sh" wineboot -i
ctest --test-dir "$build" --output-on-failure -j2
log=$build/Testing/Temporary/LastTest.log
awk '/^Totals:/ { p += $2; f += $4; s += $6 } END {
  printf "Test functions under Wine: %d passed, %d failed, %d skipped\n", p, f, s }' "$log"
grep -h '^SKIP' "$log" || true
echo "Tests under Wine: $(elapsed "$step")"

# 4. The installer, and the MSI package of the same files.
rm -rf "$build/package" "$build/package-later"
(cd "$build" && cpack -G NSIS -B "$build/package")
installer=$(ls "$build"/package/vlr16-*-win64.exe)
echo "Installer: $(du -h "$installer" | cut -f1)"
step=$(date +%s)
(cd "$build" && cpack -G External -B "$build/package")
msi=${installer%.exe}.msi
rm -f "${installer%.exe}.json" # CPack's description of its staging, not a package
"$here/scripts/check-msi.sh" "$msi" \
  "$(ls -d "$build"/package/_CPack_Packages/*/NSIS/"$(basename "${installer%.exe}")")"
# The same files as a later version (the next build number), to try the upgrade with.
version=$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }')
IFS=. read -r major minor build_number _ <<<"$version"
later=$major.$minor.$(( ${build_number:-0} + 1 ))
(cd "$build" && cpack -G External -B "$build/package-later" -D CPACK_PACKAGE_VERSION="$later" \
  -D CPACK_PACKAGE_FILE_NAME="vlr16-$later-win64") >/dev/null
echo "MSI package: $(du -h "$msi" | cut -f1), made and checked in $(elapsed "$step")"

# 5. The installer on a student's computer.
"$here/scripts/windows-try.sh" "$installer" "$build/tools/vlr16_screenshots.exe" \
  "$kit/bin/Qt6Test.dll"

# 6. The MSI package as a lab deploys it.
step=$(date +%s)
"$here/scripts/windows-try-msi.sh" "$msi" "$build/package-later/vlr16-$later-win64.msi"
echo "MSI trial: $(elapsed "$step")"
echo "MSI package: $msi"
echo "Windows leg: $(elapsed "$began")"
echo "$installer"
