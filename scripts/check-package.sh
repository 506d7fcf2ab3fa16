#!/usr/bin/env bash
# Checks the Debian package without installing it: unpacks it into a temporary root and
# checks its files, its Depends and maintainer scripts, the desktop entry
# (desktop-file-validate), the AppStream metadata (appstreamcli), the man page, and a
# headless start of the unpacked program with a fresh home, which must provision ~/ZELVO
# with every data file.
# Usage: scripts/check-package.sh [package.deb]   (default: build it with scripts/package.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

if [ $# -ge 1 ]; then
  deb=$1
else
  "$here/scripts/package.sh" | tee "$work/package.log"
  deb=$(tail -n 1 "$work/package.log")
fi
echo "== checking $deb ($(du -k "$deb" | cut -f1) KiB)"
id=kz.edu.vlr16
root="$work/root"
dpkg-deb -x "$deb" "$root"

# Exactly the files the package should hold, the data identical to data/.
expected=(usr/bin/vlr16 usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
          usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/icons/hicolor/48x48/apps/$id.png
          usr/share/icons/hicolor/128x128/apps/$id.png usr/share/man/man1/vlr16.1.gz)
for f in "$here"/data/*; do expected+=("usr/share/vlr16/data/$(basename "$f")"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) \
  || fail "the package's files differ from the expected list (< expected, > packaged)"
diff -r "$here/data" "$root/usr/share/vlr16/data" || fail "installed data differ from data/"
for size in 48 128; do
  png="$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png"
  header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] && [ $((16#${header:32:8})) -eq "$size" ] \
    && [ $((16#${header:40:8})) -eq "$size" ] || fail "the $size px icon is not a $size x $size PNG"
done

# Depends: dpkg-shlibdeps found the Qt and C++ libraries; the fonts and Qt's window-system
# plugins are named. No maintainer scripts, so removing the package leaves nothing behind.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(sed -E 's/ \([^)]*\)//g; s/, /\n/g' <<<"$depends")
for d in fonts-liberation fonts-croscore qt6-qpa-plugins libqt6widgets6 libqt6svg6 libqt6printsupport6 libc6 libstdc++6; do
  grep -qxF "$d" <<<"$names" || fail "Depends lacks $d"
done
dpkg-deb -e "$deb" "$work/control"
[ "$(ls "$work/control" | sort | tr '\n' ' ')" = "control md5sums " ] \
  || fail "unexpected control files: $(ls "$work/control")"

desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
warnings=$(zcat "$root/usr/share/man/man1/vlr16.1.gz" | groff -k -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "man page: $warnings"

# The unpacked program, started headless with a fresh home, provisions ~/ZELVO and goes on
# running; it is ended here once the data folder is complete.
home="$work/home"
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
HOME="$home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  "$root/usr/bin/vlr16" >"$work/run.log" 2>&1 &
pid=$!
for _ in $(seq 1 150); do
  diff -rq -x .vlr16.lock "$root/usr/share/vlr16/data" "$home/ZELVO" >/dev/null 2>&1 && break
  kill -0 "$pid" 2>/dev/null || { cat "$work/run.log"; fail "the program ended by itself"; }
  sleep 0.2
done
diff -r -x .vlr16.lock "$root/usr/share/vlr16/data" "$home/ZELVO" || fail "~/ZELVO was not provisioned"
[ -e "$home/ZELVO/.vlr16.lock" ] || fail "the running program holds no lock in ~/ZELVO"
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$work/run.log"; fail "the program ended after provisioning"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "== package checked: $(dpkg-deb -c "$deb" | wc -l) entries, ZELVO provisioned"
