#!/usr/bin/env bash
# Makes the lab's page for browsers on Debian 12 and tries it:
#  1. the Qt 6.4.2 kit for WebAssembly (scripts/web-kit.sh), kept in ~/.cache/vlr16 and built
#     again only when it is missing or its recipe changed;
#  2. the program and the window-free libraries' tests, built with it;
#  3. those tests under Node;
#  4. the walk through the lab in headless Chromium (scripts/webwalk.py), its pictures
#     compared with the Linux screenshots of the same walk.
# Prints the path of the finished folder of static files last (build-web/site/).
# Usage: scripts/web.sh [build-dir]   (default: build-web)
#        scripts/web.sh --packages-only   (installs what is missing, builds nothing)
#        scripts/web.sh --kit-only        (and makes the Qt kit: step 1 alone)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
mode=all
case "${1:-}" in
  --packages-only | --kit-only) mode=$1; shift ;;
esac
build=${1:-$here/build-web}
host=$here/build # a build for this machine: its vlr16_rendericon draws the pictures and its
                 # vlr16_screenshots pictures the screens on Linux
began=$(date +%s)
elapsed() { echo "$(( ($(date +%s) - $1) / 60 )) min $(( ($(date +%s) - $1) % 60 )) s"; }

packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-svg-dev
          qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev
          libbenchmark-dev
          emscripten nodejs chromium python3 python3-pil python3-fonttools poppler-utils brotli
          fonts-liberation fonts-croscore fonts-dejavu-core xvfb xauth)
source "$here/scripts/packages.sh"
install_missing "${packages[@]}"
[ "$mode" = --packages-only ] && exit 0

# Qt's configure and qt-cmake read emscripten's place from an emsdk folder: a stand-in that
# names Debian's emscripten (whose CMake toolchain file is named to qt-cmake, as the stand-in
# has none). Debian's emscripten needs Debian's Node modules, and runs with Debian's Python
# (EMSDK_PYTHON): a python3 found first on the PATH may be a version manager's script, which
# costs more than the compiler's own start at each of the kit's thousands of files.
cache=${VLR16_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vlr16}
export EMSDK=$cache/emsdk EMSCRIPTEN=/usr/share/emscripten NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3
mkdir -p "$EMSDK/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
ln -sf /usr/bin/emcc "$EMSDK/upstream/emscripten/emcc"
ln -sf /usr/bin/em++ "$EMSDK/upstream/emscripten/em++"

# 1. The Qt kit. Its key is the recipe's commands: the kit script without its comments.
kit=$cache/qt-6.4.2-wasm
recipe=$(grep -v '^[[:space:]]*#' "$here/scripts/web-kit.sh" | sha256sum | cut -d' ' -f1)
hold_kit_lock "$kit" WebAssembly
if [ "$(cat "$kit/vlr16-recipe.sha256" 2>/dev/null)" != "$recipe" ]; then
  echo "Building the Qt kit for WebAssembly in $kit (some 20 minutes on two cores)"
  step=$(date +%s)
  nice -n 19 "$here/scripts/web-kit.sh" "$kit" "$EMSDK"
  echo "$recipe" >"$kit/vlr16-recipe.sha256"
  echo "Qt kit for WebAssembly built in $(elapsed "$step"): $(du -sh "$kit" | cut -f1)"
fi
exec 9>&-
[ "$mode" = --kit-only ] && exit 0

# 2. The build for this machine gives the picture tool and the Linux screenshots.
if [ ! -f "$host/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$host" -DCMAKE_BUILD_TYPE=Release -DVLR16_BENCHMARKS=ON
fi
cmake --build "$host" --target vlr16_rendericon vlr16_screenshots -j2
step=$(date +%s)
"$kit/bin/qt-cmake" -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DVLR16_BENCHMARKS=OFF -DVLR16_RENDER_TOOL="$host/tools/vlr16_rendericon"
cmake --build "$build" -j2
echo "Browser build: $(elapsed "$step")"

# 3. The window-free tests under Node.
step=$(date +%s)
ctest --test-dir "$build" --output-on-failure -j2
echo "Tests under Node: $(elapsed "$step")"

# 4. The walk in headless Chromium, against the Linux pictures of the same walk in Russian.
step=$(date +%s)
rm -rf "$build/linux-shots"
xvfb-run -a -s "-screen 0 1280x1024x24" "$host/tools/vlr16_screenshots" "$build/linux-shots" ru \
  >/dev/null
/usr/bin/python3 "$here/scripts/webwalk.py" "$build/site" "$build/walk" "$build/linux-shots"
echo "Walk in Chromium: $(elapsed "$step")"
echo "scripts/web.sh: $(elapsed "$began")"
echo "$build/site/"
