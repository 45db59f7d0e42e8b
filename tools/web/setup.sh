#!/usr/bin/env bash
# What the browser build needs beyond tools/setup.sh: emscripten (with node-acorn for its
# optimiser), Chromium for the page's test, and apt's source lines, through which
# tools/web/deps.sh fetches Debian's sources of the libraries. Touches apt only when
# something is missing.
set -euo pipefail
sudo=""
if [[ "$(id -u)" != 0 ]]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
sources_line=/etc/apt/sources.list.d/kiln-web-sources.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  # The same archive and suites as the binary packages, for their sources.
  binary="$(grep -rls '^Types: deb$' /etc/apt/sources.list.d/ | head -n1)"
  if [[ -n "$binary" ]]; then
    sed 's/^Types: deb$/Types: deb-src/' "$binary" | $sudo tee "$sources_line" >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $sudo tee "$sources_line" >/dev/null
  fi
  $sudo apt-get update -qq
fi
# Debian 12's libunibreak source has left the archive (its .orig.tar.gz answers 404); Debian
# 13's is there. Its source lines only: no package of that release is installed.
newer_sources=/etc/apt/sources.list.d/kiln-web-trixie-sources.sources
if [[ ! -e "$newer_sources" ]]; then
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: trixie' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    $sudo tee "$newer_sources" >/dev/null
  $sudo apt-get update -qq
fi
bash "$here/../setup.sh" "$here/debian-packages.txt"
