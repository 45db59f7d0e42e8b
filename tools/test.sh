#!/usr/bin/env bash
# Sets everything up, builds the game and its tests twice (plain with gcc; clang with
# AddressSanitizer, UndefinedBehaviorSanitizer and the fuzz targets) and runs every test.
# The last lines are CTest's summary of the plain build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash tools/setup.sh
jobs="$(nproc)"

# Both builds compile in batches (KILN_UNITY): a fresh machine builds everything once.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKILN_WERROR=ON -DKILN_UNITY=ON
cmake --build build -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKILN_SANITIZE=ON -DKILN_FUZZ=ON -DKILN_BENCHMARKS=OFF -DKILN_WERROR=ON \
  -DKILN_CONTENT=OFF -DKILN_ASSETS_DIR="$root/build/assets" -DKILN_UNITY=ON
cmake --build build-sanitize -j "$jobs" --target kiln_tests

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== tests with sanitizers =="
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
echo "== tests =="
ctest --test-dir build --output-on-failure -j "$jobs"
