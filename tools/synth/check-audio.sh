#!/usr/bin/env bash
# Judge the music and effects without listening: renders every song of content/audio with the
# built kiln-synth and prints its length, peak, loudness and loop seam. With a second argument,
# also writes a spectrogram PNG of each into that folder (sox).
#   bash tools/synth/check-audio.sh build [pictures-folder]
set -euo pipefail
build=$(cd "${1:?usage: check-audio.sh BUILD_DIR [PNG_DIR]}" && pwd)
pictures=${2:+$(mkdir -p "$2" && cd "$2" && pwd)}
root=$(cd "$(dirname "$0")/../.." && pwd)
synth="$build/tools/synth/kiln-synth"
[[ -x $synth ]] || { echo "no $synth: build the kiln-synth target first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root/content/audio"
for song in */*.song; do
    name=${song%.song}
    wav="$work/${name//\//_}.wav"
    "$synth" "$song" "$wav" --report
    if [[ -n $pictures ]]; then
        sox "$wav" -n spectrogram -x 1000 -y 300 -z 80 -t "$name" -o "$pictures/${name//\//_}.png"
    fi
done
