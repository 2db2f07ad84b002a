#!/bin/sh
# The title is silent in the real window: SDL's disk audio driver records
# everything the game plays from launch, through X with no save (the
# failed-load message) until Esc; the recording must be all silence.
# usage: silent_title_window.sh PATH/TO/porpor OUTDIR
set -u
GAME="$1"
OUT="${2:-/tmp}"
SESSION="$(dirname "$0")/window_session.sh"
WORK=$(mktemp -d /tmp/porpor-silent-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
# No save anywhere: X fails. 16-bit signed samples: silence is zero bytes.
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$HOME"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw"
sh "$SESSION" "$GAME" key=x wait=1.5 shot="$OUT/silent_title.png"
rc=$?
if [ $rc -ne 0 ]; then echo "game exit code $rc"; exit 1; fi
[ -f "$SDL_DISKAUDIOFILE" ] || { echo "no audio was recorded (disk driver missing?)"; exit 1; }
total=$(wc -c < "$SDL_DISKAUDIOFILE")
loud=$(tr -d '\000' < "$SDL_DISKAUDIOFILE" | wc -c)
echo "recorded $total bytes of audio, $loud of them not silent"
[ "$total" -gt 100000 ] || { echo "too little audio recorded to judge"; exit 1; }
[ "$loud" -eq 0 ] || { echo "the title made a sound"; exit 1; }
echo "silent title window test passed"
