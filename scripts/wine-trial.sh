# Sourced by the trials of the Windows installers (windows-try.sh, windows-try-msi.sh): a fresh
# Wine prefix on a virtual display (Xvfb) of a lab computer's size, in the temporary folder
# $work, which is removed with Wine and the display when the script ends.
# Wine has neither Times New Roman nor Arial: the prefix maps them to the metric-compatible
# Liberation fonts (Tinos and Arimo give the Kazakh letters, as on Linux), and sees no other
# font of this machine, so the bench's DejaVu is drawn by its stand-ins, as on Windows.
# Gives $work, $drive (the prefix's C:), fail <message>, and program_window, which waits
# (a minute at most) for a window of vlr16.exe that is not in the list of window ids given.
trial=$(basename "$0" .sh)
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export FONTCONFIG_FILE=$work/fonts.conf
cat >"$FONTCONFIG_FILE" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <dir>/usr/share/fonts/truetype/croscore</dir>
  <cachedir>$work/fontconfig</cachedir>
</fontconfig>
CONF
display_pid=""
finish() {
  wineserver -k 2>/dev/null || true
  [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
fail() { echo "$trial: $*" >&2; exit 1; }

program_window() {
  local window="" _
  for _ in $(seq 60); do
    window=$(xdotool search --onlyvisible --classname vlr16.exe 2>/dev/null |
             grep -vxF -f <(printf '%s\n' "$@" none) | head -1) || true
    [ -n "$window" ] && break
    sleep 1
  done
  echo "$window"
}

# A virtual display of a lab computer's size.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
display_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.2; done
export DISPLAY=":$(head -1 "$work/display")"

wineboot -i >/dev/null 2>&1
wineserver -w
cat >"$work/fonts.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Times New Roman"="Liberation Serif"
"Arial"="Liberation Sans"
REG
wine regedit /S "$(winepath -w "$work/fonts.reg")"
wineserver -w
drive=$WINEPREFIX/drive_c
