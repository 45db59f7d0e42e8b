#!/bin/sh
# run_scenario.sh KILN ASSETS SCRIPT WORKDIR [OPTION...]: one scenario on a fresh data folder, a
# fixed clock and a fixed random seed, with any further options of kiln; the log and the
# screenshots stay in WORKDIR for a look afterwards. Every frame also checks the kept draw list
# against a full collection; a miss fails the run.
set -eu
kiln=$1 assets=$2 script=$3 work=$4
shift 4
rm -rf "$work"
mkdir -p "$work"
status=0
XDG_STATE_HOME="$work/state" KILN_CHECK_DRAW_LIST=1 "$kiln" --headless --data-dir "$work/data" \
  --assets "$assets" --clock "2026-04-01 09:00:00" --seed 1 --screenshot-dir "$work/shots" \
  --script "$script" "$@" || status=$?
if grep -q "draw list missed" "$work/state/kiln/kiln.log" 2>/dev/null; then
  echo "the kept draw list missed a change (see $work/state/kiln/kiln.log)" >&2
  exit 1
fi
exit $status
