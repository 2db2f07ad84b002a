#!/bin/sh
# The real game window put away by the system: SIGTERM in the village (as a
# session that ends sends it) keeps a suspend record beside the save, never
# a save; the next start offers it on the title, C resumes the village, and
# the record is gone; Esc afterwards ends the game without keeping one.
# usage: suspend_window.sh PATH/TO/porpor OUTDIR
set -u
GAME="$1"
OUT="${2:-/tmp}"
if [ -z "${PORPOR_WINDOW_SESSION:-}" ]; then
  PORPOR_WINDOW_SESSION=1 exec xvfb-run -a -s "-screen 0 1600x1200x24" sh "$0" "$@"
fi
. "$(dirname "$0")/window_lib.sh"
WORK=$(mktemp -d /tmp/porpor-suspend-window-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config" SDL_AUDIODRIVER=dummy
SAVES="$WORK/data/porpor-quest/YAYO"
fail() { echo "$1"; kill $pid 2>/dev/null; exit 1; }
press() { xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; }

open_window "$GAME" || exit $?
press z
sleep 1
xdotool keydown Down; sleep 0.6; xdotool keyup Down
sleep 0.5
kill -TERM $pid
for i in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "SIGTERM did not end the game"
wait $pid
rc=$?
[ $rc -eq 0 ] || fail "the game ended with $rc after SIGTERM"
[ -f "$SAVES/suspend.poru" ] || fail "no suspend record in $SAVES"
[ -e "$SAVES/55.poru" ] && fail "SIGTERM saved the game"
grep -q '^sceneCode 49$' "$SAVES/suspend.poru" || fail "the record is not of the field"

open_window "$GAME" || exit $?
import -window "$win" "$OUT/suspend_title.png" 2>/dev/null
press c
sleep 1
import -window "$win" "$OUT/suspend_resumed.png" 2>/dev/null
[ -f "$SAVES/suspend.poru" ] && fail "the resumed record is still stored"
close_window
rc=$?
[ $rc -eq 0 ] || { echo "Esc ended the game with $rc"; exit 1; }
[ -f "$SAVES/suspend.poru" ] && { echo "Esc kept a record"; exit 1; }
# The resumed window shows the village, not the title.
[ "$(compare -metric AE "$OUT/suspend_title.png" "$OUT/suspend_resumed.png" null: 2>&1)" != "0" ] ||
  { echo "the picture after C is the title's"; exit 1; }
echo "suspend window test passed"
