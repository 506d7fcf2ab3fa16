#!/usr/bin/env bash
# Installs what the build needs (Debian 12), then configures (the preset release of
# CMakePresets.json) and builds in Release.
# Usage: scripts/setup.sh [build-dir [cmake-options...]]   (default: build; the options come
# after the preset and so override it)
#        scripts/setup.sh --packages-only                  (installs, builds nothing)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift $(( $# > 0 ? 1 : 0 ))

packages=(build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins
          qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
          libgl-dev fonts-liberation fonts-croscore fonts-dejavu-core libbenchmark-dev xvfb xauth poppler-utils clang
          libclang-rt-14-dev dpkg-dev desktop-file-utils appstream groff-base lintian locales)
source "$here/scripts/packages.sh"
install_missing "${packages[@]}"
# Some tests run under Russian regional settings, whose decimal separator is a comma.
ensure_locale ru_RU.UTF-8

[ "$build" = --packages-only ] && exit 0
cmake -S "$here" --preset release -B "$build" "$@"
cmake --build "$build" -j"$(nproc)"
