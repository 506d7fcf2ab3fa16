#!/usr/bin/env bash
# Checks the Debian package without installing it: lintian (--pedantic: no tag but those
# overridden with a reason), then unpacks it into a temporary root and checks its files, its
# Depends and maintainer scripts, the hardening of the executable (readelf), the desktop
# entry (desktop-file-validate), the AppStream metadata (appstreamcli), the man page, and a
# headless start of the unpacked program with a fresh home and a site folder, which must
# provision ~/ZELVO with every data file, the site folder's version winning.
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

# lintian, pedantic: any tag not overridden fails; the overridden ones are listed with their
# reasons. (With --show-overrides, lintian's --fail-on counts overridden tags too, so the
# verdict is read from the tags it prints.)
echo "== lintian --pedantic"
lintian --pedantic --display-info --display-experimental --show-overrides --fail-on none "$deb" \
  2>&1 | tee "$work/lintian.log" || fail "lintian did not run"
! grep -qE '^[EWIPX]: ' "$work/lintian.log" || fail "lintian found tags that are not overridden"

# Exactly the files the package should hold, the data identical to data/.
expected=(usr/bin/vlr16 usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
          usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/icons/hicolor/48x48/apps/$id.png
          usr/share/icons/hicolor/128x128/apps/$id.png usr/share/man/man1/vlr16.1.gz
          usr/share/doc/vlr16/copyright usr/share/doc/vlr16/changelog.Debian.gz
          usr/share/lintian/overrides/vlr16)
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
for d in fonts-liberation fonts-croscore fonts-dejavu-core qt6-qpa-plugins libqt6widgets6 libqt6printsupport6 libc6 libstdc++6; do
  grep -qxF "$d" <<<"$names" || fail "Depends lacks $d"
done
# The pictures are rendered at build time: the program itself needs no SVG library.
! grep -qxF libqt6svg6 <<<"$names" || fail "Depends names libqt6svg6, which the program no longer uses"
dpkg-deb -e "$deb" "$work/control"
[ "$(ls "$work/control" | sort | tr '\n' ' ')" = "control md5sums " ] \
  || fail "unexpected control files: $(ls "$work/control")"

[ "$(dpkg-deb -f "$deb" Version)" = 1.0-1 ] || fail "version $(dpkg-deb -f "$deb" Version), not 1.0-1"
[ ! -e "$root/etc" ] || fail "the package ships /etc: the site folder is the lab's own"

# Hardening of the executable: PIE, full RELRO with bind-now, the stack protector and
# fortified functions.
exe="$root/usr/bin/vlr16"
header=$(readelf -hW "$exe")
dynamic=$(readelf -dW "$exe")
segments=$(readelf -lW "$exe")
symbols=$(readelf --dyn-syms -W "$exe")
grep -q 'Type:.*DYN' <<<"$header" || fail "the executable is not position-independent"
grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "the executable is not marked PIE"
grep -q GNU_RELRO <<<"$segments" || fail "no RELRO segment"
grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || fail "no bind-now: RELRO is partial"
grep -q __stack_chk_fail <<<"$symbols" || fail "no stack protector"
fortified=$(grep -oE '__[a-z_]+_chk@' <<<"$symbols" | grep -v __stack_chk_fail | sort -u | tr -d @ \
  | tr '\n' ' ' || true)
[ -n "$fortified" ] || fail "no fortified function"
echo "hardening: PIE, GNU_RELRO, BIND_NOW, __stack_chk_fail; fortified: $fortified"

desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
warnings=$(zcat "$root/usr/share/man/man1/vlr16.1.gz" | groff -k -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "man page: $warnings"

# The unpacked program, started headless with a fresh home, provisions ~/ZELVO and goes on
# running; it is ended here once the data folder is complete. The lab's site folder of the
# unpacked root (<root>/etc/vlr16/data, found from <root>/usr/bin as /etc/vlr16/data is from
# /usr/bin) holds its own theory text, which wins over the installed one.
site="$root/etc/vlr16/data"
mkdir -p "$site"
printf '{\\rtf1 site\\par}\n' >"$site/LR6TRus.RTF"
wanted="$work/wanted"
cp -r "$root/usr/share/vlr16/data" "$wanted"
cp "$site/LR6TRus.RTF" "$wanted/"
home="$work/home"
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
HOME="$home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  "$root/usr/bin/vlr16" >"$work/run.log" 2>&1 &
pid=$!
for _ in $(seq 1 150); do
  diff -rq -x .vlr16.lock -x .vlr16-provisioned.json "$wanted" "$home/ZELVO" >/dev/null 2>&1 \
    && [ -s "$home/ZELVO/.vlr16-provisioned.json" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$work/run.log"; fail "the program ended by itself"; }
  sleep 0.2
done
diff -r -x .vlr16.lock -x .vlr16-provisioned.json "$wanted" "$home/ZELVO" \
  || fail "~/ZELVO was not provisioned, with the site folder's theory text"
grep -q "\"LR6TRus.RTF\": \"$(sha256sum <"$site/LR6TRus.RTF" | cut -d' ' -f1)\"" \
  "$home/ZELVO/.vlr16-provisioned.json" || fail "the manifest does not record the site's copy"
[ -e "$home/ZELVO/.vlr16.lock" ] || fail "the running program holds no lock in ~/ZELVO"
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$work/run.log"; fail "the program ended after provisioning"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "== package checked: $(dpkg-deb -c "$deb" | wc -l) entries, lintian clean, hardened, ZELVO provisioned with the site folder"
