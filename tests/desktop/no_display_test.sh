#!/bin/sh
# Without any display the window build says so plainly and fails, instead of running unseen.
set -u
kiln=$1
assets=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_STATE_HOME="$data/state" \
  "$kiln" --data-dir "$data" --assets "$assets" 2>&1 >/dev/null)
status=$?
[ "$status" -ne 0 ] || { echo "exited with 0"; exit 1; }
case $errors in
  *"no display: set DISPLAY or WAYLAND_DISPLAY, or use --headless"*) ;;
  *) echo "said: $errors"; exit 1 ;;
esac
