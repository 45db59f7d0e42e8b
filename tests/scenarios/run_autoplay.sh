#!/bin/sh
# run_autoplay.sh KILN ASSETS DAYS WORKDIR: the autoplayer on a fresh data folder with a fixed
# clock and seed. It fails on an error line of the log as well as on its own error.
set -eu
kiln=$1 assets=$2 days=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
status=0
XDG_STATE_HOME="$work/state" "$kiln" --headless --data-dir "$work/data" --assets "$assets" \
  --clock "2026-04-01 09:00:00" --seed 1 --autoplay "$days" --trace "$work/played.kiln" \
  >"$work/days.txt" 2>"$work/log.txt" || status=$?
cat "$work/days.txt"
if grep -n '^\[error\]' "$work/log.txt"; then
  echo "an error line was logged (the log is $work/log.txt)"
  exit 1
fi
exit $status
