#!/usr/bin/env bash
# Sets up, builds, provisions the data folder (~/ZELVO) and starts the program.
# Files already in the data folder are never overwritten.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build"
data="$HOME/ZELVO"
mkdir -p "$data"
for f in "$here"/data/*; do
  [ -e "$data/$(basename "$f")" ] || cp "$f" "$data/"
done
exec "$here/build/src/app/vlr16"
