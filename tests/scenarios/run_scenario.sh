#!/bin/sh
# run_scenario.sh KILN ASSETS SCRIPT WORKDIR [OPTION...]: one scenario on a fresh data folder, a
# fixed clock and a fixed random seed, with any further options of kiln; the log and the
# screenshots stay in WORKDIR for a look afterwards.
set -eu
kiln=$1 assets=$2 script=$3 work=$4
shift 4
rm -rf "$work"
mkdir -p "$work"
XDG_STATE_HOME="$work/state" exec "$kiln" --headless --data-dir "$work/data" --assets "$assets" \
  --clock "2026-04-01 09:00:00" --seed 1 --screenshot-dir "$work/shots" --script "$script" "$@"
