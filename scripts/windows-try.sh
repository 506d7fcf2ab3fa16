#!/usr/bin/env bash
# Tries the Windows installer as a student's computer runs it, in a fresh Wine prefix on a
# virtual display (Xvfb): installs it silently (/S), checks the Start-menu entry, starts the
# installed vlr16.exe and checks that the start screen shows, that C:\ZELVO\ is created and
# filled from the installed data and that a second start is refused; then uninstalls it
# silently and checks that C:\ZELVO\ stays. Saves beside the installer:
#   <installer>-start.png         the start screen of the installed program,
#   <installer>-refused.png       the second start's message,
#   <installer>-practical-kk.png  the Kazakh practical screen, walked by the screenshot tool
#                                 (tools/screenshots.cpp) with the installed libraries,
#   <installer>-theory-kk.png     and the Kazakh theory screen on the way.
# Wine has neither Times New Roman nor Arial: the prefix maps them to the Liberation fonts
# (scripts/wine-trial.sh). Neither the install nor the removal touches the lab's site folder
# C:\ProgramData\vlr16.
# Usage: scripts/windows-try.sh <vlr16-...-win64.exe> [vlr16_screenshots.exe Qt6Test.dll]
set -euo pipefail
installer=$(realpath "${1:?usage: windows-try.sh <installer.exe> [vlr16_screenshots.exe Qt6Test.dll]}")
shots=${2:-}
testlib=${3:-}
out=${installer%.exe}
source "$(dirname "$0")/wine-trial.sh"

app="C:\\Program Files\\vlr16\\bin\\vlr16.exe"
appdir="$drive/Program Files/vlr16/bin"
zelvo=$drive/ZELVO

wine "$(winepath -w "$installer")" /S
wineserver -w
[ -f "$appdir/vlr16.exe" ] || fail "the installer did not install bin\\vlr16.exe"
[ -f "$drive/Program Files/vlr16/Uninstall.exe" ] || fail "no uninstaller"
find "$drive" -path '*Start Menu*' -iname '*.lnk' | grep -q . || fail "no Start-menu entry"
[ -f "$appdir/translations/qtbase_ru.qm" ] && [ -f "$appdir/qt.conf" ] ||
  fail "Qt's Russian translation of its dialogs is not installed"
echo "Installed: $(find "$drive/Program Files/vlr16" -type f | wc -l) files, Start-menu entry:" \
  "$(find "$drive" -path '*Start Menu*' -iname '*.lnk' -printf '%P\n' | sed 's/.*Start Menu\///')"
[ ! -e "$zelvo" ] || fail "C:\\ZELVO\\ exists before the first start"
[ ! -e "$drive/ProgramData/vlr16" ] || fail "the installer made the site folder"

# The first start: the start screen, the data folder.
wine "$app" &
first=$!
window=$(program_window)
[ -n "$window" ] || fail "the start screen did not show"
sleep 3 # drawn
xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$out-start.png"
echo "Start screen: $(xdotool getwindowname "$window"), $(xdotool getwindowgeometry "$window" | grep Geometry)"
for f in LR16ElRab.json LR6TKaz.RTF LR6TRus.RTF; do
  cmp -s "$zelvo/$f" "$appdir/data/$f" || fail "C:\\ZELVO\\$f is not the installed data file"
done
echo "C:\\ZELVO\\: $(ls -A "$zelvo" | tr '\n' ' ')"

# The second start is refused with its message, and the first copy goes on.
mapfile -t before < <(xdotool search --onlyvisible --classname vlr16.exe 2>/dev/null)
wine "$app" &
second=$!
box=$(program_window "${before[@]}")
[ -n "$box" ] || fail "the second start showed no message"
sleep 3
xwd -silent -root | xwdtopnm 2>/dev/null | pnmtopng >"$out-refused.png"
# The message waits for its OK; the second copy has shown no start screen of its own and is
# ended here (keys sent to a window on Xvfb without a window manager do not reach Wine's box).
kill -0 "$second" 2>/dev/null || fail "the second copy ended without waiting for its message"
kill "$second"
wait "$second" 2>/dev/null || true
kill -0 "$first" 2>/dev/null || fail "the first copy ended with the second"
echo "Second start: a new window, no second start screen, the first copy still runs ($out-refused.png)"
kill "$first"
wait "$first" 2>/dev/null || true
wineserver -w

# The Kazakh theory and practical screens, walked by the screenshot tool with the installed
# libraries in the data folder the program filled.
if [ -n "$shots" ]; then
  cp "$shots" "$testlib" "$appdir/"
  mkdir -p "$work/shots"
  wine "C:\\Program Files\\vlr16\\bin\\$(basename "$shots")" "$(winepath -w "$work/shots")" kk \
    "C:\\ZELVO" >/dev/null 2>&1 || true
  rm "$appdir/$(basename "$shots")" "$appdir/$(basename "$testlib")"
  [ -s "$work/shots/6-practical.png" ] || fail "the screenshot tool made no practical screen"
  cp "$work/shots/6-practical.png" "$out-practical-kk.png"
  cp "$work/shots/5-theory.png" "$out-theory-kk.png"
fi

# Uninstalling leaves the students' C:\ZELVO\.
wine "C:\\Program Files\\vlr16\\Uninstall.exe" /S
wineserver -w
for _ in $(seq 30); do [ -e "$appdir/vlr16.exe" ] || break; sleep 1; done
[ ! -e "$appdir/vlr16.exe" ] || fail "the uninstaller left vlr16.exe"
[ -f "$zelvo/LR16ElRab.json" ] || fail "uninstalling removed C:\\ZELVO\\"
[ ! -e "$drive/ProgramData/vlr16" ] || fail "C:\\ProgramData\\vlr16 appeared"
echo "Uninstalled; C:\\ZELVO\\ stays: $(ls -A "$zelvo" | tr '\n' ' ')"
echo "Screenshots: $out-start.png $out-refused.png${shots:+ $out-theory-kk.png $out-practical-kk.png}"
