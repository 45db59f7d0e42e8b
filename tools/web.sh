#!/usr/bin/env bash
# The game in a browser: sets up emscripten and the sources of the libraries, builds them once
# (kept in build-web/deps), builds the native game for its assets' pack, builds the page into
# build-web/site and serves it on 127.0.0.1. `--build-only` stops before serving.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
port="${KILN_WEB_PORT:-8080}"
jobs="${KILN_WEB_JOBS:-4}"
serve=1
[[ "${1:-}" == "--build-only" ]] && serve=0

bash tools/setup.sh
bash tools/web/setup.sh
export KILN_WEB_JOBS="$jobs"
# Debian's emcc finds its JavaScript optimiser's parser (node-acorn) there.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
bash tools/web/deps.sh

# The pack and the icons come from the native build, as the shipped game's do.
if [[ ! -f build/build.ninja ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build -j "$jobs" --target kiln_pack

emcmake cmake -S . -B build-web/game -G Ninja -DCMAKE_BUILD_TYPE=Release -DKILN_TESTS=OFF \
  -DKILN_BENCHMARKS=OFF -DKILN_CONTENT=OFF -DKILN_WEB_PACK="$root/build/kiln.pack" >/dev/null
cmake --build build-web/game -j "$jobs"

if ((serve)); then
  echo "web: the game is at http://127.0.0.1:$port/ (Ctrl-C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
fi
