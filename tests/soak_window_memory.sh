#!/bin/sh
# The real window played with random keys for a long while (30 minutes of
# play by default, run as fast as it goes; PORPOR_SOAK_MINUTES sets it, and
# `porpor-soak --window --real-time` is the same run at 60 fps): every
# invariant holds and the resident memory after the fifth minute stays
# within 1 MiB of what it was then.
# usage: soak_window_memory.sh PATH/TO/porpor-soak DATA_DIR
set -u
SOAK="$1"
DATA="$2"
MINUTES="${PORPOR_SOAK_MINUTES:-30}"
export SDL_AUDIODRIVER=dummy
out=$(xvfb-run -a -s "-screen 0 1600x1200x24" "$SOAK" --window --minutes "$MINUTES" --dir "$DATA") || {
  echo "$out"; echo "soak failed"; exit 1; }
echo "$out"
line=$(echo "$out" | grep "resident after minute 5")
[ -n "$line" ] || { echo "no memory figures (a run shorter than 5 minutes?)"; exit 1; }
growth=$(echo "$line" | sed -n 's/.*(\([-+][0-9.]*\) MiB).*/\1/p')
awk -v g="$growth" 'BEGIN { exit !(g <= 1.0) }' || { echo "resident memory grew $growth MiB after minute 5"; exit 1; }
echo "resident memory flat after minute 5 ($growth MiB)"
