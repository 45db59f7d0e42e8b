#!/bin/sh
# Installs the build into a fresh prefix and starts the installed game headless from another
# folder: it must find its pack from its own place, and the desktop files must be where Linux
# looks for them.
set -eu
build=$1
script=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > "$prefix/install.log"

for file in bin/kiln share/kiln/kiln.pack \
    share/applications/jp.co.quollworks.kiln.desktop \
    share/metainfo/jp.co.quollworks.kiln.metainfo.xml \
    share/icons/hicolor/16x16/apps/kiln.png share/icons/hicolor/48x48/apps/kiln.png \
    share/icons/hicolor/256x256/apps/kiln.png share/icons/hicolor/512x512/apps/kiln.png \
    share/icons/hicolor/scalable/apps/kiln.svg share/man/man6/kiln.6; do
  [ -s "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
# A PNG's width and height are the big-endian words at bytes 16 and 20.
size=$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/48x48/apps/kiln.png" | tr -s ' ')
[ "$size" = " 0 0 0 48 0 0 0 48" ] || { echo "the 48 px icon's size bytes are$size"; exit 1; }

mkdir "$prefix/elsewhere" "$prefix/home"
cd "$prefix/elsewhere"
# The player's folders (log, saves, pictures) inside the prefix, never the real user's.
env -u KILN_ASSETS_DIR -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
  HOME="$prefix/home" "$prefix/bin/kiln" --headless --data-dir "$prefix/data" \
  --script "$script" > "$prefix/run.log" 2>&1 || { cat "$prefix/run.log"; exit 1; }
[ -s "$prefix/home/.local/state/kiln/kiln.log" ] ||
  { echo "the game's log is not in the home it was given"; exit 1; }
grep -q "using the pack $prefix/share/kiln/kiln.pack" "$prefix/run.log" ||
  { cat "$prefix/run.log"; echo "the installed game did not use its installed pack"; exit 1; }
echo "installed into $prefix and started from there"
