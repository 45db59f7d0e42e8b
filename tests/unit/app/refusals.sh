#!/bin/sh
# refusals.sh KILN ASSETS WORKDIR: the game refuses to start, with a clear message, where it could
# only run unsafely or pointlessly.
set -u
kiln=$1 assets=$2 work=$3
rm -rf "$work"
mkdir -p "$work/tmp"
failed=0
expect() {  # expect STATUS TEXT -- COMMAND...: the command ends with STATUS and says TEXT
    want=$1 text=$2
    shift 3
    "$@" >"$work/out" 2>"$work/err"
    got=$?
    if [ "$got" -ne "$want" ] || ! grep -q "$text" "$work/err"; then
        echo "FAIL: $* gave status $got (want $want) and said:"; cat "$work/err"
        failed=1
    fi
}

# No HOME and nothing else to go on: never a folder in the shared temporary one.
expect 1 "HOME is not set" -- env -i PATH="$PATH" TMPDIR="$work/tmp" "$kiln" --headless \
    --assets "$assets"
if [ -n "$(ls -A "$work/tmp")" ]; then
    echo "FAIL: files were made in the temporary folder:"; ls -laR "$work/tmp"; failed=1
fi

# Script inputs that are no script.
for script in "$work" /dev/zero; do
    expect 2 "not a readable file" -- env XDG_STATE_HOME="$work/state" "$kiln" --headless \
        --data-dir "$work/data" --assets "$assets" --script "$script"
done
# The pack with a byte damaged inside the master database and no folder to fall back on: the
# game says so and ends, instead of waiting on its splash.
mkdir -p "$work/install"
python3 - "$assets/../kiln.pack" "$work/install/kiln.pack" <<'PY'
import sys
pack = bytearray(open(sys.argv[1], 'rb').read())
at = pack.index(b'MasterDatabase.json') + len('MasterDatabase.json') + 8
pack[at] ^= 0x20
open(sys.argv[2], 'wb').write(pack)
PY
expect 1 "The game's content is damaged" -- env XDG_STATE_HOME="$work/state" "$kiln" --headless \
    --data-dir "$work/data" --assets "$work/install/assets"
exit $failed
