#!/usr/bin/env bash
# Builds the Qt 6.4.2 kit for WebAssembly that scripts/web.sh builds the browser page with:
# Debian's own qt6-base source (the same as the Windows kit's), compiled with Debian's
# emscripten, static, single-threaded (so that any static web server can serve the page: a
# threaded page needs cross-origin isolation headers), holding Core, Gui, Widgets and Test.
# Usage: scripts/web-kit.sh <kit-dir> <emsdk-dir>
#   emsdk-dir: the stand-in for an emsdk folder that scripts/web.sh makes (Qt's configure reads
#   emscripten's location from it).
# This file is the kit's recipe: scripts/web.sh rebuilds the kit whenever its hash changes.
set -euo pipefail
kit=${1:?usage: web-kit.sh <kit-dir> <emsdk-dir>}
export EMSDK=${2:?usage: web-kit.sh <kit-dir> <emsdk-dir>}
export EMSCRIPTEN=/usr/share/emscripten NODE_PATH=/usr/share/nodejs
cache=$(dirname "$kit")
work=$cache/qt-kit-work
mkdir -p "$work"

# Debian's source of qt6-base, fetched through a deb-src entry kept in our own folder, so that
# apt's system configuration stays as it is. The Windows kit shares the download.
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

build=$work/build-wasm
rm -rf "$kit" "$build"
mkdir -p "$kit" "$build"

# Qt is optimized for size, as the program is: the page is downloaded at every visit.
# OpenGL stays on: Qt 6.4 draws widgets in the browser through WebGL. Printing does not exist
# there; threads, SQL, networking, D-Bus, Concurrent and XML are not used.
# What no screen of the lab uses is left out too, as the code that refers to it (Qt's styles,
# line edits and menus know of combo boxes, tab bars, completers and style sheets) would
# otherwise be linked in: the list, tree and table views, every widget and dialog the lab never
# shows (the report is handed to the browser, not saved through a file dialog), style sheets
# and the Windows style (the page draws in Fusion), undo stacks, what's this, validators, the
# item models, the image formats besides PNG, BMP and XPM (the charts are BMP, the art PNG,
# the title bars' buttons XPM), floating-point images, Markdown and ODF, QSettings, the MIME
# database, XML streams, the non-Gregorian calendars.
# Kept: text editing and rich text (the theory, message boxes), the graphics view (a screen
# drawn smaller), the scroller (touch), menus, tool buttons and the size grip (the preview),
# tool tips, the clipboard and input methods (a tablet's keyboard), accessibility (the window
# trace), and what Qt 6.4 does not build without: the tool and menu bars (its compatibility code includes
# their headers), with the tool bar the main window and its resize handler, the item views'
# base (the styles' headers), the group box (button groups) and drag and drop (the platform).
widgets_cut=(listview treeview tableview columnview listwidget treewidget tablewidget
  datawidgetmapper combobox fontcombobox completer fscompleter filedialog colordialog
  fontdialog inputdialog errormessage wizard progressdialog calendarwidget datetimeedit
  keysequenceedit spinbox dial lcdnumber mdiarea dockwidget toolbox statusbar splashscreen
  splitter tabwidget tabbar stackedwidget syntaxhighlighter undoview
  commandlinkbutton radiobutton formlayout textbrowser graphicseffect rubberband statustip
  style-windows style-stylesheet)
gui_cut=(textodfwriter textmarkdownreader textmarkdownwriter movie gif ico jpeg
  imageformat_ppm imageformat_xbm picture desktopservices sessionmanager tabletevent whatsthis
  undocommand undostack undogroup standarditemmodel validator systemtrayicon
  raster-fp)
core_cut=(settings mimetype-database xmlstream proxymodel stringlistmodel filesystemwatcher
  commandlineparser sharedmemory systemsemaphore sha3-fast jalalicalendar hijricalendar)
cuts=()
for feature in "${widgets_cut[@]}" "${gui_cut[@]}" "${core_cut[@]}"; do
  cuts+=("-no-feature-$feature")
done
(cd "$build" && "$src/configure" -platform wasm-emscripten -qt-host-path /usr -prefix "$kit" \
  -release -optimize-size -static -no-feature-thread -no-feature-sql -no-feature-network -no-dbus \
  -no-feature-concurrent -no-feature-xml -no-feature-printsupport "${cuts[@]}" \
  -nomake examples -nomake tests -- \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
cmake --build "$build" -j"${VLR16_KIT_JOBS:-2}"
cmake --install "$build"
rm -rf "$build"
