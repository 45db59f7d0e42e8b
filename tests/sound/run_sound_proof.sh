#!/bin/sh
# run_sound_proof.sh KILN CHECK ASSETS SCRIPT WORKDIR [ARG...]: plays the script on a fresh data
# folder with the sound written to WORKDIR/sound.raw, then checks the samples (CHECK
# WORKDIR/sound.raw ARG...).
set -eu
kiln=$1 check=$2 assets=$3 script=$4 work=$5
shift 5
rm -rf "$work"
mkdir -p "$work"
XDG_STATE_HOME="$work/state" "$kiln" --headless --data-dir "$work/data" --assets "$assets" \
  --clock "2026-04-01 09:00:00" --seed 1 --script "$script" --sound-file "$work/sound.raw"
exec "$check" "$work/sound.raw" "$@"
