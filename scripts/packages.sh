#!/usr/bin/env bash
# Sourced by the set-up scripts: install_missing installs those of the given Debian packages
# that are not installed yet (with sudo when not root), waiting for another apt to finish;
# ensure_locale generates a locale of the C library (package locales) unless it is there;
# hold_kit_lock takes the lock beside a Qt kit, so that one run at a time makes it.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    "${missing[@]}"
}

ensure_locale() {
  local name=$1 # as in /etc/locale.gen: ru_RU.UTF-8
  local normal=${name/.UTF-8/.utf8}
  locale -a 2>/dev/null | grep -qx -e "$name" -e "$normal" && return 0
  echo "Generating the locale $name"
  local sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  # Listed in locale.gen, so that a later locale-gen keeps it.
  grep -qx "$name UTF-8" /etc/locale.gen 2>/dev/null ||
    echo "$name UTF-8" | $sudo_cmd tee -a /etc/locale.gen >/dev/null
  $sudo_cmd locale-gen >/dev/null
}

# hold_kit_lock <kit-dir> <platform>: holds the lock file beside the kit on descriptor 9 until
# the caller closes it (exec 9>&-); CI makes the kits in the background while it tests.
hold_kit_lock() {
  mkdir -p "$(dirname "$1")"
  exec 9>"$1.lock"
  flock -n 9 || { echo "Waiting for the Qt kit for $2 that another run is making"; flock 9; }
}
