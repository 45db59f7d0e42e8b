#!/usr/bin/env bash
# The browser test: builds the page (tools/web.sh, whose libraries stay built in build-web/),
# then plays it in headless Chromium. Skipped, with the reason, without emcc or chromium.
# Writes only under build-web/ and the given output folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$1"
skip() {
  echo "web: skipped: $1"
  exit 77
}
command -v emcc >/dev/null || skip "no emcc (Debian's emscripten; bash tools/web/setup.sh installs it)"
chromium="${KILN_CHROMIUM:-$(command -v chromium || true)}"
[[ -n "$chromium" ]] || skip "no chromium on PATH (Debian's chromium, or set KILN_CHROMIUM)"

bash "$root/tools/web.sh" --build-only >"$out.build.log" 2>&1 || {
  tail -n 40 "$out.build.log"
  exit 1
}
tools="$root/build-web/test-tools"
if [[ ! -d "$tools/node_modules/playwright-core" ]]; then
  mkdir -p "$tools"
  cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$tools/"
  (cd "$tools" && npm ci --no-audit --no-fund --silent)
fi
KILN_WEB_TOOLS="$tools" KILN_CHROMIUM="$chromium" \
  node "$root/tests/web/play.mjs" "$root/build-web/site" "$out"
