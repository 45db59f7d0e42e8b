#!/bin/sh
# Builds the Debian package as `cpack -G DEB` does and has Debian's own checker look at it: no
# error and no warning. Skipped (77) where lintian is not installed.
set -eu
build=$1
command -v lintian > /dev/null || { echo "skipped: lintian is not installed"; exit 77; }
out=$build/lintian-package
rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out") > "$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)

# Where a player's desktop looks for the game, and what it runs.
listing=$(dpkg-deb --contents "$deb")
for file in ./usr/games/kiln ./usr/share/kiln/kiln.pack ./usr/share/man/man6/kiln.6.gz \
    ./usr/share/doc/kiln/copyright ./usr/share/doc/kiln/changelog.gz; do
  echo "$listing" | grep -q " $file\$" || { echo "not in the package: $file"; exit 1; }
done
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/jp.co.quollworks.kiln.desktop |
  grep -qx "Exec=/usr/games/kiln" || { echo "the desktop entry does not start /usr/games/kiln"; exit 1; }

# The package is built outside Debian's archive, so lintian cannot know its source package;
# cpack makes no .changes either, hence the binary package alone.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" > "$out/lintian.log" 2>&1 ||
  { cat "$out/lintian.log"; exit 1; }
cat "$out/lintian.log"
echo "lintian accepts $deb"
