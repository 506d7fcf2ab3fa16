#!/usr/bin/env bash
# Tries the MSI package as a lab's administrator deploys it, in a fresh Wine prefix on a
# virtual display (scripts/wine-trial.sh):
#  1. msiexec /i <msi> /qn: the program in Program Files\vlr16, the Start-menu entry, one entry
#     in "Apps and features" with the publisher, the icon and the version; no C:\ZELVO\ and no
#     site folder made;
#  2. the installed vlr16.exe starts and shows its start screen, filling C:\ZELVO\;
#  3. a changed LR16ElRab.json in the site folder C:\ProgramData\vlr16\data reaches
#     C:\ZELVO\ at the next start;
#  4. msiexec /i <the MSI of a later version> /qn replaces it: one entry, the later version;
#  5. msiexec /x <that MSI> /qn removes everything it installed, and leaves C:\ZELVO\ and the
#     site folder as they were.
# Prints what msiexec answered (its exit code, the time and the result in its log) and what
# the "Apps and features" entry holds.
# Usage: scripts/windows-try-msi.sh <vlr16-<version>-win64.msi> <vlr16-<later>-win64.msi>
set -euo pipefail
msi=$(realpath "${1:?usage: windows-try-msi.sh <msi> <msi of a later version>}")
later=$(realpath "${2:?usage: windows-try-msi.sh <msi> <msi of a later version>}")
source "$(dirname "$0")/wine-trial.sh"

name=$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductName" { print $2 }')
installed="$drive/Program Files/vlr16"
app="C:\\Program Files\\vlr16\\bin\\vlr16.exe"
zelvo=$drive/ZELVO
site=$drive/ProgramData/vlr16/data
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# run_msiexec </i or /x> <msi> <step>: runs msiexec quietly with a log of its own, and says
# what it answered: the exit code, the time, and the log's results of the whole action and
# of the removal of a related product (Return value 1 is success).
# Now and then Wine fails to start msiexec at all: its loader hands the command to start.exe,
# which answers "ShellExecuteEx failed: Internal error", and no log is written. Only that case
# is tried once more; a failure of msiexec itself, which always writes its log, is not.
run_msiexec() {
  local log=$work/$3.log began=$SECONDS code try
  for try in 1 2; do
    code=0
    wine msiexec "$1" "$(winepath -w "$2")" /qn /l*v "$(winepath -w "$log")" || code=$?
    wineserver -w
    if [ "$code" -eq 0 ] || [ -f "$log" ] || [ "$try" -eq 2 ]; then break; fi
    echo "msiexec $1 $(basename "$2") did not start (exit code $code, no log): once more"
  done
  echo "msiexec $1 $(basename "$2") /qn: exit code $code, $((SECONDS - began)) s"
  if [ -f "$log" ]; then
    tr -d '\r' <"$log" | grep -E 'Action ended [0-9:]+: (RemoveExistingProducts|INSTALL)\.' |
      sort -u -k4,4 | sed 's/^/  log: /'
  fi
  [ "$code" -eq 0 ] || fail "msiexec $1 $(basename "$2") failed with $code"
}

# The keys under $1 whose value $2 is this product's name, one a line.
keys_named() {
  wine reg query "$1" /s 2>/dev/null | tr -d '\r' | awk -v value="$2" -v name="$name" '
    /^HKEY_/ { key = $0 }
    $1 == value && $2 == "REG_SZ" { sub(/^ *[^ ]+ +REG_SZ +/, ""); if ($0 == name) print key }'
}
# The entries of "Apps and features".
entries() { keys_named "$uninstall" DisplayName; }
entry_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    awk -v v="$2" '$1 == v { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'
}

# The program starts, shows its start screen, is ended.
start_program() {
  wine "$app" &
  local pid=$! window
  window=$(program_window)
  [ -n "$window" ] || fail "the start screen did not show ($1)"
  echo "Start screen ($1): $(xdotool getwindowname "$window")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  wineserver -w
}

# 1. The install.
run_msiexec /i "$msi" install
[ -f "$installed/bin/vlr16.exe" ] || fail "bin\\vlr16.exe is not installed"
[ -f "$installed/bin/data/LR16ElRab.json" ] || fail "the data are not installed"
shortcut=$(find "$drive" -path '*Start Menu*' -iname '*.lnk' -printf 'C:/%P\n')
[ -n "$shortcut" ] || fail "no Start-menu entry"
echo "Installed: $(find "$installed" -type f | wc -l) files," \
  "$(du -sk "$installed" | cut -f1) KiB; Start-menu entry: $shortcut"
mapfile -t keys < <(entries)
[ "${#keys[@]}" -eq 1 ] || fail "${#keys[@]} entries of $name in \"Apps and features\""
echo "\"Apps and features\": ${keys[0]}"
for value in DisplayName DisplayVersion Publisher EstimatedSize UninstallString NoModify; do
  echo "  $value: $(entry_value "${keys[0]}" "$value")"
done
[ -n "$(entry_value "${keys[0]}" Publisher)" ] || fail "the entry names no publisher"
# Its icon: Windows Installer keeps ARPPRODUCTICON with the product's registration.
product=$(keys_named 'HKLM\Software\Classes\Installer\Products' ProductName | head -1)
icon=$(entry_value "$product" ProductIcon)
echo "  ProductIcon: $icon"
[ -n "$icon" ] && [ "$(od -An -tx1 -N4 "$(winepath -u "$icon")" | tr -d ' ')" = 00000100 ] ||
  fail "the product's icon $icon is no icon"
[ ! -e "$zelvo" ] || fail "the install made C:\\ZELVO\\"
[ ! -e "$drive/ProgramData/vlr16" ] || fail "the install made the site folder"

# 2. The first start.
start_program "first start"
for f in "$installed"/bin/data/*; do
  cmp -s "$f" "$zelvo/$(basename "$f")" || fail "C:\\ZELVO\\$(basename "$f") is not the installed file"
done

# 3. The teacher's file in the site folder.
mkdir -p "$site"
sed 's/"supply_kV": [0-9.]*/"supply_kV": 6.0/' "$installed/bin/data/LR16ElRab.json" \
  >"$site/LR16ElRab.json"
! cmp -s "$site/LR16ElRab.json" "$installed/bin/data/LR16ElRab.json" || fail "the test file is not changed"
cp -p "$site/LR16ElRab.json" "$work/site-file"
start_program "with the site folder"
cmp -s "$site/LR16ElRab.json" "$zelvo/LR16ElRab.json" ||
  fail "C:\\ZELVO\\LR16ElRab.json is not the site folder's"
echo "C:\\ProgramData\\vlr16\\data\\LR16ElRab.json reached C:\\ZELVO\\"

# 4. The later version over it.
run_msiexec /i "$later" upgrade
mapfile -t keys < <(entries)
[ "${#keys[@]}" -eq 1 ] || fail "${#keys[@]} entries of $name after the upgrade"
version=$(msiinfo export "$later" Property | tr -d '\r' |
          awk -F'\t' '$1 == "ProductVersion" { print $2 }')
[ "$(entry_value "${keys[0]}" DisplayVersion)" = "$version" ] ||
  fail "the entry is not of version $version"
[ -f "$installed/bin/vlr16.exe" ] || fail "the upgrade left no bin\\vlr16.exe"
[ -f "$drive/${shortcut#C:/}" ] || fail "the upgrade left no Start-menu entry"
echo "Upgraded: one entry, version $version, $(find "$installed" -type f | wc -l) files"
start_program "after the upgrade"
cmp -s "$site/LR16ElRab.json" "$zelvo/LR16ElRab.json" || fail "the upgrade changed C:\\ZELVO\\"

# 5. The removal.
cp -rp "$zelvo" "$work/zelvo-before"
run_msiexec /x "$later" remove
[ ! -e "$installed" ] || fail "the removal left $(find "$installed" | sed "s|$drive/||")"
! find "$drive" -path '*Start Menu*' -ipath '*vlr16*' | grep . || fail "the Start-menu entry stays"
[ -z "$(entries)" ] || fail "the entry in \"Apps and features\" stays"
! wine reg query 'HKLM\Software\vlr16' >/dev/null 2>&1 || fail "HKLM\\Software\\vlr16 stays"
diff -r "$work/zelvo-before" "$zelvo" || fail "the removal changed C:\\ZELVO\\"
cmp -s "$work/site-file" "$site/LR16ElRab.json" || fail "the removal changed the site folder"
echo "Removed; C:\\ZELVO\\ and C:\\ProgramData\\vlr16\\data stay as they were"
