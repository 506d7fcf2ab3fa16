#!/usr/bin/env bash
# Checks the MSI package's tables with msitools' msiinfo, without installing it:
#  - per machine, 64-bit, into Program Files\vlr16, the version and upgrade code of
#    packaging/windows/vlr16.wxs, the icon of "Apps and features";
#  - the component rules: one file per component as its key path, every component 64-bit,
#    with its own GUID and in the feature; a key path in the registry only under HKLM;
#  - the upgrade table: earlier versions and other builds of this one removed whole before the
#    install (RemoveExistingProducts right after InstallValidate), a later one refusing it;
#  - the one Start-menu shortcut, to bin\vlr16.exe;
#  - with a folder given, the packed files (msiextract) byte for byte the folder's: the NSIS
#    installer's staging, so that the two installers never differ in content.
# Usage: scripts/check-msi.sh <vlr16-<version>-win64.msi> [folder of the same install tree]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
msi=$(realpath "${1:?usage: check-msi.sh <vlr16-...-win64.msi> [install tree]}")
tree=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-msi: $*" >&2; exit 1; }
# A table's rows, tab-separated, without its three header lines (the streams of a table of
# binary data are written beside, in the temporary folder).
table() { (cd "$work" && msiinfo export "$msi" "$1") | tail -n +4 | tr -d '\r'; }
property() { table Property | awk -F'\t' -v p="$1" '$1 == p { print $2 }'; }

echo "== checking $msi ($(du -k "$msi" | cut -f1) KiB)"
version=$(basename "$msi" | sed -n 's/^vlr16-\(.*\)-win64\.msi$/\1/p')
[ -n "$version" ] || fail "the file is not named vlr16-<version>-win64.msi"
upgrade_code=$(sed -n 's/.*UpgradeCode="\([^"]*\)".*/{\1}/p' "$here/packaging/windows/vlr16.wxs")

# The product.
msiinfo suminfo "$msi" | grep -qx 'Template: x64;1033' || fail "not a 64-bit package"
[ "$(property ALLUSERS)" = 1 ] || fail "not installed per machine (ALLUSERS)"
[ "$(property ProductVersion)" = "$version" ] || fail "ProductVersion is not $version"
[ "$(property UpgradeCode)" = "$upgrade_code" ] || fail "the upgrade code is not $upgrade_code"
[ -n "$(property Manufacturer)" ] || fail "no publisher (Manufacturer)"
icon=$(property ARPPRODUCTICON)
table Icon | cut -f1 | grep -qxF "$icon" || fail "the icon of \"Apps and features\" is not packed"
table Directory | grep -qxP 'INSTALLDIR\tProgramFiles64Folder\tvlr16' ||
  fail "not installed into Program Files\\vlr16"
echo "Product: $(property ProductName) $version by $(property Manufacturer)," \
  "$(property ProductCode), upgrade code $upgrade_code"

# The component rules.
table Component >"$work/components"
table File >"$work/files"
table FeatureComponents >"$work/features"
table Registry >"$work/registry"
table CreateFolder >"$work/folders"
awk -F'\t' '
  FILENAME == ARGV[1] { inFeature[$2] = 1; next }
  FILENAME == ARGV[2] { root[$1] = $2; next }
  FILENAME == ARGV[3] { fileOf[$2] = fileOf[$2] ? fileOf[$2] "," $1 : $1; next }
  FILENAME == ARGV[4] { folderOf[$2] = $1; next }
  {
    if (length($2) != 38 || $2 !~ /^\{[0-9A-F]+-[0-9A-F]+-[0-9A-F]+-[0-9A-F]+-[0-9A-F]+\}$/)
      bad = bad "\n  " $1 ": no GUID of its own"
    if (seen[$2]++) bad = bad "\n  " $1 ": GUID " $2 " twice"
    if (int($4 / 256) % 2 != 1) bad = bad "\n  " $1 ": not 64-bit"
    if (!inFeature[$1]) bad = bad "\n  " $1 ": in no feature"
    if (int($4 / 4) % 2 == 1) {
      if (fileOf[$1] != "") bad = bad "\n  " $1 ": a registry key path beside files"
      if (root[$6] != 2) bad = bad "\n  " $1 ": a key path outside HKLM"
    } else if ($6 == "") {
      # a folder of its own, made and removed with the product
      if (fileOf[$1] != "" || folderOf[$1] != $3) bad = bad "\n  " $1 ": no key path"
    } else if (fileOf[$1] != $6) {
      bad = bad "\n  " $1 ": files " fileOf[$1] ", key path " $6
    }
    n++
  }
  END { if (bad != "") { print "component rules broken:" bad; exit 1 } print n " components" }
' "$work/features" "$work/registry" "$work/files" "$work/folders" "$work/components" >"$work/rules" ||
  fail "$(cat "$work/rules")"
echo "Components: $(cat "$work/rules"); each of the $(wc -l <"$work/files") files is its own component's key path"

# The upgrade table: a major upgrade.
table Upgrade >"$work/upgrade"
cat "$work/upgrade"
next=$(awk -F'\t' -v code="$upgrade_code" '
  $1 == code && $2 == "0.0.0" && $5 == 256 { remove = $3; rp = $7 }
  $1 == code && $5 == 258 && $3 == "" { detect = $2; dp = $7 }
  END { if (remove != "" && remove == detect) print remove, rp, dp }' "$work/upgrade")
read -r next replaced later <<<"$next"
[ -n "$next" ] || fail "the upgrade table does not both remove every version up to this one" \
  "and detect every later one"
# The boundary is the next build of this version: 1.0 -> 1.0.1, 1.0.1 -> 1.0.2.
IFS=. read -r major minor build _ <<<"$version"
[ "$next" = "$major.$minor.$(( ${build:-0} + 1 ))" ] || fail "the upgrade boundary $next" \
  "is not the build after $version"
secure=";$(property SecureCustomProperties);"
[[ $secure == *";$replaced;"* && $secure == *";$later;"* ]] ||
  fail "$replaced and $later are not among SecureCustomProperties"
table LaunchCondition | grep -qP "^NOT $later\t" || fail "a later version does not refuse this one"
sequence() { table InstallExecuteSequence | awk -F'\t' -v a="$1" '$1 == a { print $3 }'; }
[ -n "$(sequence FindRelatedProducts)" ] && (( $(sequence FindRelatedProducts) < $(sequence LaunchConditions) )) ||
  fail "FindRelatedProducts does not run before the launch conditions"
(( $(sequence InstallValidate) < $(sequence RemoveExistingProducts) &&
   $(sequence RemoveExistingProducts) < $(sequence InstallInitialize) )) ||
  fail "RemoveExistingProducts is not between InstallValidate and InstallInitialize"
echo "Upgrade: versions below $next removed first ($replaced), from $next on refused ($later)"

# The Start-menu shortcut.
table Shortcut >"$work/shortcuts"
[ "$(wc -l <"$work/shortcuts")" -eq 1 ] || fail "not exactly one shortcut"
IFS=$'\t' read -r _ folder name _ target _ <"$work/shortcuts"
table Directory | awk -F'\t' -v d="$folder" '$1 == d && $2 == "ProgramMenuFolder"' | grep -q . ||
  fail "the shortcut is not in the Start menu"
[ "$target" = '[INSTALLDIR]bin\vlr16.exe' ] || fail "the shortcut points to $target"
bin=$(table Directory | awk -F'\t' '$2 == "INSTALLDIR" && $3 == "bin" { print $1 }')
table File | awk -F'\t' -v comps="$work/components" -v bin="$bin" '
  BEGIN { while ((getline line < comps) > 0) { split(line, c, "\t"); dirOf[c[1]] = c[3] } }
  $3 == "vlr16.exe" && dirOf[$2] == bin { found = 1 }
  END { exit !found }' || fail "bin\\vlr16.exe is not packed"
echo "Shortcut: Start menu\\$(table Directory | awk -F'\t' -v d="$folder" '$1 == d { print $3 }')\\$name -> $target"

# The same files as the other installer.
if [ -n "$tree" ]; then
  msiextract -C "$work/extracted" "$msi" >/dev/null
  diff -r "$tree" "$work/extracted/vlr16" ||
    fail "the MSI's files differ from $tree (< there, > in the MSI)"
  echo "Files: the same $(find "$tree" -type f | wc -l) files, byte for byte, as $tree"
fi
echo "check-msi: all checks passed"
