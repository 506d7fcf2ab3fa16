#!/usr/bin/env bash
# Sets up, builds and starts the program. The program provisions its data folder (~/ZELVO)
# from data/ itself; files already there are never overwritten.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build"
exec "$here/build/src/app/vlr16"
