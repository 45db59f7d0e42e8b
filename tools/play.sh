#!/usr/bin/env bash
# Sets everything up, builds the game and starts it. Arguments go to the game (see kiln --help).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target kiln
exec build/src/app/kiln "$@"
