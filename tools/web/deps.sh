#!/usr/bin/env bash
# Builds the libraries the game links for the browser from Debian's own source packages, with
# emcc, into build-web/deps (a prefix with include/ and lib/). Each library is pinned to the
# version Debian ships and built once: a stamp names the version, so a second run is a no-op.
# Only what the game uses is built: no shared libraries, programs, tests or documentation.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
web="${KILN_WEB_DIR:-$root/build-web}"
jobs="${KILN_WEB_JOBS:-4}"
sources="$web/sources"
prefix="$web/deps"
work="$web/deps-build"
mkdir -p "$sources" "$prefix/include" "$prefix/lib" "$work" "$prefix/stamps"

# source package=version, as in Debian 12.
packages=(
  "zlib=1:1.2.13.dfsg-1"
  "freetype=2.12.1+dfsg-5+deb12u4"
  "libsdl2=2.26.5+dfsg-1"
  "libsdl2-image=2.6.3+dfsg-1"
  "libsdl2-ttf=2.20.1+dfsg-2"
  "libsdl2-mixer=2.6.2+dfsg-2"
  "libphysfs=3.0.2-6"
  "sqlite3=3.40.1-2+deb12u2"
  "libmd=1.0.4-2"
  # Debian 12's 1.1 source has left the archive; Debian 13's (tools/web/setup.sh).
  "libunibreak=6.1-3"
)

# The unpacked upstream tree of a source package, fetched through apt (a deb-src line is set up
# by tools/web.sh) and without Debian's packaging patches, which touch only the packaging.
unpacked() {
  local name="${1%%=*}" version="${1#*=}"
  local upstream="${version#*:}"
  upstream="${upstream%-*}"
  local orig
  orig="$(ls "$sources"/"${name}_${upstream}".orig.tar.* 2>/dev/null | grep -v '\.asc$' | head -n1)"
  if [[ -z "$orig" ]]; then
    (cd "$sources" && apt-get source --download-only -qq "$name=$version" >/dev/null)
    orig="$(ls "$sources"/"${name}_${upstream}".orig.tar.* | grep -v '\.asc$' | head -n1)"
  fi
  # The tarball's own top folder, whatever upstream named it.
  local tree="$sources/$(tar -tf "$orig" | head -n1 | cut -d/ -f1)"
  [[ -d "$tree" ]] || tar -xf "$orig" -C "$sources"
  echo "$tree"
}

cmake_library() {
  local tree="$1" name="$2"
  shift 2
  emcmake cmake -S "$tree" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.configure.log"
  cmake --build "$work/$name" -j "$jobs" >"$work/$name.build.log"
  cmake --install "$work/$name" >"$work/$name.install.log"
}

# lib<name>.a of the given C files of a tree, for the libraries that need no configuring.
c_library() {
  local name="$1" tree="$2"
  shift 2
  mkdir -p "$work/$name"
  local objects=()
  for file in "$@"; do
    emcc -O2 -c "$tree/$file.c" -o "$work/$name/${file//\//_}.o" "${cflags[@]}"
    objects+=("$work/$name/${file//\//_}.o")
  done
  rm -f "$prefix/lib/lib$name.a"
  emar rcs "$prefix/lib/lib$name.a" "${objects[@]}"
}

build() {
  local tree="$1" name="$2"
  case "$name" in
  zlib)
    # Its CMake file wants the Windows resources that Debian's tree leaves out; the library
    # is a handful of files.
    mkdir -p "$work/zlib-config"
    cp "$tree/zconf.h.in" "$work/zlib-config/zconf.h"
    cflags=(-I "$work/zlib-config")
    c_library z "$tree" adler32 crc32 deflate inflate inftrees inffast trees zutil compress \
      uncompr
    cp "$tree/zlib.h" "$work/zlib-config/zconf.h" "$prefix/include/" ;;
  freetype)
    # On the zlib above: its own copy would be a second zlib in the module.
    cmake_library "$tree" "$name" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
      -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON ;;
  libsdl2)
    # No threads: the page runs on the browser's one thread, so it needs no shared memory
    # and no cross-origin isolation headers from the server.
    cmake_library "$tree" "$name" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
      -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL2_DISABLE_SDL2MAIN=ON ;;
  libsdl2-image)
    # PNG through the bundled stb_image, PNG capture through the bundled miniz.
    cmake_library "$tree" "$name" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
      -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF \
      -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
      -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
      -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
      -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF ;;
  libsdl2-ttf)
    cmake_library "$tree" "$name" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
      -DSDL2TTF_HARFBUZZ=OFF ;;
  libsdl2-mixer)
    # The game's music and effects are OGG Vorbis and WAV: the bundled stb_vorbis reads them.
    cmake_library "$tree" "$name" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
      -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
      -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF ;;
  libphysfs)
    # The game's pack is a ZIP: no other archive readers.
    cmake_library "$tree" "$name" -DPHYSFS_BUILD_SHARED=OFF -DPHYSFS_BUILD_TEST=OFF \
      -DPHYSFS_ARCHIVE_7Z=OFF \
      -DPHYSFS_ARCHIVE_GRP=OFF -DPHYSFS_ARCHIVE_WAD=OFF -DPHYSFS_ARCHIVE_HOG=OFF \
      -DPHYSFS_ARCHIVE_MVL=OFF -DPHYSFS_ARCHIVE_QPAK=OFF -DPHYSFS_ARCHIVE_SLB=OFF \
      -DPHYSFS_ARCHIVE_ISO9660=OFF -DPHYSFS_ARCHIVE_VDF=OFF ;;
  sqlite3)
    # Debian ships the full tree; its own make rule joins it into the one-file form.
    mkdir -p "$work/sqlite3"
    (cd "$work/sqlite3" && "$tree/configure" --disable-tcl >configure.log &&
      make -j "$jobs" sqlite3.c >amalgamation.log)
    emcc -O2 -c "$work/sqlite3/sqlite3.c" -o "$work/sqlite3/sqlite3.o" -DSQLITE_THREADSAFE=0 \
      -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_DEPRECATED -DSQLITE_DEFAULT_MEMSTATUS=0
    emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3/sqlite3.o"
    cp "$work/sqlite3/sqlite3.h" "$prefix/include/" ;;
  libmd)
    # Only the MD5 digest of the library.
    mkdir -p "$work/libmd-config"
    : >"$work/libmd-config/config.h"
    cflags=(-I "$work/libmd-config" -I "$tree/include")
    c_library md "$tree" src/md5
    cp "$tree/include/md5.h" "$prefix/include/" ;;
  libunibreak)
    # The line breaking alone: no word or grapheme breaks.
    c_library unibreak "$tree/src" unibreakbase unibreakdef linebreak linebreakdata linebreakdef \
      eastasianwidthdef emojidef
    cp "$tree/src/linebreak.h" "$tree/src/unibreakbase.h" "$prefix/include/" ;;
  esac
}

for entry in "${packages[@]}"; do
  name="${entry%%=*}"
  stamp="$prefix/stamps/$name=${entry#*=}"
  [[ -e "$stamp" ]] && continue
  cflags=()
  echo "web: building $entry"
  tree="$(unpacked "$entry")"
  build "$tree" "$name"
  touch "$stamp"
done
