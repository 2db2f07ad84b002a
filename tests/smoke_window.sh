#!/bin/sh
# Starts the real game window under a virtual X display, checks that the
# title is on screen, sends Esc and expects a clean exit with code 0.
# usage: smoke_window.sh PATH/TO/porpor OUTDIR
set -u
GAME="$1"
OUT="${2:-/tmp}"
SESSION="$(dirname "$0")/window_session.sh"
export SDL_AUDIODRIVER=dummy
sh "$SESSION" "$GAME" wait=0.5 shot="$OUT/smoke_title.png"
rc=$?
if [ $rc -ne 0 ]; then echo "game exit code $rc"; exit 1; fi
# The title must not be an all-black screen.
colours=$(convert "$OUT/smoke_title.png" -format %k info:)
echo "distinct colours on screen: $colours"
[ "$colours" -gt 2 ] || { echo "title screen is blank"; exit 1; }
echo "window smoke test passed"
