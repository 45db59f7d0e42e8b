#!/bin/bash
# The screen tour: every screen and dialog in an early and a late game, at the window's size,
# into docs/screens/ with a contact sheet, each one checked on the way (check-screen in
# docs/scripting.md). Fails, naming the screen and the node, when a label does not fit, a picture
# failed to load, a button lies off the canvas or in another's way, or a built screen was missed.
#   bash tools/screen-tour.sh [BUILD_DIR]        (default: build, the plain build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=$root/docs/screens
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKILN_WERROR=ON
fi
cmake --build "$build" -j 4 --target kiln kiln_assets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The tour's own run: any failed step (a finding, a missed screen) fails the tour.
if ! XDG_STATE_HOME="$work/state" "$build/src/app/kiln" --headless --data-dir "$work/data" \
    --assets "$build/assets" --clock "2026-04-01 09:00:00" --seed 1 --screen-size 450x800 \
    --screenshot-dir "$work/shots" --script "$root/tests/scenarios/screen_tour.kiln" \
    > "$work/tour.txt" 2> "$work/log.txt"; then
  grep -v '^ok' "$work/tour.txt" >&2
  echo "screen tour: findings above; docs/screens/ left as it was" >&2
  exit 1
fi
tail -1 "$work/tour.txt"
rm -rf "$out"
mkdir -p "$out"
# Palette pictures a third the size, indistinguishable at this size.
pngquant --quality 80-95 --speed 3 --strip --ext .png --force "$work/shots"/*.png
cp "$work/shots"/*.png "$out/"
python3 "$root/tools/screen-tour/contact_sheet.py" "$out" "$work/contact-sheet.png"
pngquant --quality 70-90 --speed 3 --strip --output "$out/contact-sheet.png" --force \
  "$work/contact-sheet.png"
echo "screen tour: $(ls "$out" | wc -l) pictures, $(du -sh "$out" | cut -f1) in $out"
