#!/bin/sh
# The music volume setting reaches the real audio output: SDL's disk audio
# driver records what the game plays while a new game starts in town (whose
# field plays music). With music_volume=0 the recording must be all silence;
# with music_volume=100 it must not be. Sound effects are set to 0 in both
# runs so only the music is judged.
# usage: music_volume_window.sh PATH/TO/porpor OUTDIR
set -u
GAME="$1"
OUT="${2:-/tmp}"
SESSION="$(dirname "$0")/window_session.sh"
WORK=$(mktemp -d /tmp/porpor-volume-XXXXXX)
trap 'rm -rf "$WORK"' EXIT

# run_at VOLUME: plays a new game for a few seconds; prints the number of
# non-zero bytes recorded (16-bit signed samples: silence is zero bytes).
run_at() {
  vol="$1"
  dir="$WORK/v$vol"
  mkdir -p "$dir/home" "$dir/config/porpor-quest"
  printf 'music_volume=%s\nsound_volume=0\n' "$vol" > "$dir/config/porpor-quest/settings.ini"
  HOME="$dir/home" XDG_DATA_HOME="$dir/data" XDG_CONFIG_HOME="$dir/config" \
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/audio.raw" \
    sh "$SESSION" "$GAME" key=z wait=2.5 shot="$OUT/music_volume_$vol.png" >&2
  rc=$?
  if [ $rc -ne 0 ]; then echo "volume $vol: game exit code $rc" >&2; return 1; fi
  [ -f "$dir/audio.raw" ] || { echo "volume $vol: no audio recorded (disk driver missing?)" >&2; return 1; }
  total=$(wc -c < "$dir/audio.raw")
  loud=$(tr -d '\000' < "$dir/audio.raw" | wc -c)
  echo "volume $vol: recorded $total bytes, $loud not silent" >&2
  [ "$total" -gt 100000 ] || { echo "volume $vol: too little audio recorded to judge" >&2; return 1; }
  echo "$loud"
}

quiet=$(run_at 0) || exit 1
loud=$(run_at 100) || exit 1
[ "$quiet" -eq 0 ] || { echo "music volume 0 still made a sound"; exit 1; }
[ "$loud" -gt 0 ] || { echo "music volume 100 recorded silence: the town music did not play"; exit 1; }
echo "music volume window test passed"
