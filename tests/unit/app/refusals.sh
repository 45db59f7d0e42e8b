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

# A filesystem root or the home folder itself would be made private and locked as the saves'.
mkdir -p "$work/home"
for data in / "$work/home" "$work/home/"; do
    expect 1 "not a folder for the saves alone" -- env HOME="$work/home" \
        XDG_STATE_HOME="$work/state" "$kiln" --headless --data-dir "$data" --assets "$assets"
done
if [ "$(stat -c %a "$work/home")" = 700 ]; then
    echo "FAIL: the home folder was made private"; failed=1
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

# A record's name changed in the pack's directory (its CRC still matches): the record is missing
# from the content the database lists, which would leave its item unbuyable for good.
printf 'wait 1\n' >"$work/one.kiln"
mkdir -p "$work/renamed"
python3 - "$assets/../kiln.pack" "$work/renamed/kiln.pack" <<'PY'
import sys
pack = bytearray(open(sys.argv[1], 'rb').read())
at = pack.rindex(b'ItemForm.11.bytes') + len('ItemForm.1')
pack[at] = ord('!')
open(sys.argv[2], 'wb').write(pack)
PY
expect 1 "the record ItemForm.11 is missing" -- env XDG_STATE_HOME="$work/state" "$kiln" \
    --headless --data-dir "$work/data" --assets "$work/renamed/assets" --script "$work/one.kiln"

# A loose folder with the database and the first scene but no record files at all.
mkdir -p "$work/bare/Scenes"
cp "$assets/MasterDatabase.json" "$work/bare/"
cp "$assets/Scenes/Main.json" "$work/bare/Scenes/"
expect 1 "The game's content is damaged" -- env XDG_STATE_HOME="$work/state" "$kiln" --headless \
    --data-dir "$work/data" --assets "$work/bare" --script "$work/one.kiln"

# Outputs that cannot be written end the run with an error, not with success.
expect 1 "Cannot write the trace" -- env XDG_STATE_HOME="$work/state" "$kiln" --headless \
    --data-dir "$work/data" --assets "$assets" --clock "2026-04-01 09:00:00" --autoplay 1 \
    --trace /dev/full
expect 1 "cannot write the sound file" -- env XDG_STATE_HOME="$work/state" "$kiln" --headless \
    --data-dir "$work/data" --assets "$assets" --script "$work/one.kiln" --sound-file /dev/full

# Screenshots go into the folder given, which may be made, but never into missing parents.
printf 'wait 1\nscreenshot shot\n' >"$work/shot.kiln"
env XDG_STATE_HOME="$work/state" "$kiln" --headless --data-dir "$work/data" --assets "$assets" \
    --script "$work/shot.kiln" --screenshot-dir "$work/typo/shots" >"$work/out" 2>"$work/err"
if [ $? -eq 0 ] || [ -e "$work/typo" ] || ! grep -q "cannot make the folder" "$work/out"; then
    echo "FAIL: a screenshot into missing parents:"; cat "$work/out" "$work/err"; failed=1
fi
exit $failed
