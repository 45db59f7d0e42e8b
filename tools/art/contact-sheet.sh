#!/bin/bash
# Builds the pictures and lays them all on one sheet: bash tools/art/contact-sheet.sh OUT.png [BUILD_DIR] [PATH_PREFIX]
set -euo pipefail
out=${1:?usage: contact-sheet.sh OUT.png [BUILD_DIR] [PATH_PREFIX]}
build=${2:-build}
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S "$root" -B "$build" -G Ninja
fi
cmake --build "$build" --target kiln_art
python3 "$root/tools/art/contact_sheet.py" "$build/assets" "$out" "${3:-}"
