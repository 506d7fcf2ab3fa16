#!/usr/bin/env bash
# Builds the Qt 6.4.2 kit for 64-bit Windows that scripts/windows.sh cross-builds with: Debian's
# own qt6-base source, compiled with Debian's MinGW-w64 (posix threads), holding only what the
# program uses (Core, Gui, Widgets, PrintSupport, Test; the windows and offscreen platform
# plugins, the Windows print support, Qt's bundled third-party libraries).
# Usage: scripts/windows-kit.sh <kit-dir>
# This file is the kit's recipe: scripts/windows.sh rebuilds the kit whenever its hash (together
# with the toolchain file's) changes.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
kit=${1:?usage: windows-kit.sh <kit-dir>}
cache=$(dirname "$kit")
work=$cache/qt-kit-work
mkdir -p "$work"

# Debian's source of qt6-base, fetched through a deb-src entry kept in our own folder, so that
# apt's system configuration stays as it is.
src=$work/qtbase-everywhere-src-6.4.2
if [ ! -f "$src/CMakeLists.txt" ]; then
  aptdir=$work/apt
  mkdir -p "$aptdir/lists/partial"
  cat >"$aptdir/debian-src.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  aptopts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$aptdir"
           -o "Dir::State::Lists=$aptdir/lists")
  apt-get "${aptopts[@]}" update -qq
  (cd "$work" && apt-get "${aptopts[@]}" source --download-only qt6-base)
  rm -rf "$src"
  tar -C "$work" -xf "$work"/qt6-base_6.4.2+dfsg.orig.tar.xz
fi

# Qt 6.4.2 keeps its DirectWrite font engine and font database to builds with Direct2D, yet the
# windows platform plugin and the Windows print engine use them whenever DirectWrite is on:
# without Direct2D they do not link. They are built with DirectWrite alone (the Direct2D
# platform plugin and paint engine stay out).
sed -i 's/^qt_internal_extend_target(Gui CONDITION QT_FEATURE_direct2d AND QT_FEATURE_directwrite/qt_internal_extend_target(Gui CONDITION QT_FEATURE_directwrite/' \
  "$src/src/gui/CMakeLists.txt"
sed -i -e 's/QT_CONFIG(directwrite) && QT_CONFIG(direct2d)/QT_CONFIG(directwrite)/' \
  -e 's/^#if QT_CONFIG(direct2d)$/#if QT_CONFIG(directwrite)/' \
  "$src/src/gui/text/windows/qwindowsfontdatabase.cpp" \
  "$src/src/gui/text/windows/qwindowsfontdatabasebase.cpp"

# The kit keeps its own copy of the toolchain file: Qt's qt.toolchain.cmake refers to it.
rm -rf "$kit" "$work/build"
mkdir -p "$kit"
cp "$here/cmake/mingw-w64-x86_64.cmake" "$kit/mingw-w64-x86_64.cmake"

# Every feature is decided here, at the first configure. Tablet events are off because Debian's
# source lacks wintab.h; the Direct2D platform plugin is off because the program uses the
# ordinary windows plugin.
cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$kit/mingw-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$kit" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF \
  -DFEATURE_direct2d=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
cmake --build "$work/build" -j"${VLR16_KIT_JOBS:-2}"
cmake --install "$work/build" --strip
rm -rf "$work/build"
