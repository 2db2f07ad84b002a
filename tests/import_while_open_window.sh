#!/bin/sh
# A save carried in while the game is open would be overwritten by that
# game's next save: with the real window open on the save folder,
# porpor --import-save refuses and says why, and the stored save stays;
# once the window is closed, the same import goes in.
# usage: import_while_open_window.sh PATH/TO/porpor PATH/TO/porpor-tool DATA_DIR
set -u
if [ -z "${PORPOR_WINDOW_SESSION:-}" ]; then
  PORPOR_WINDOW_SESSION=1 exec xvfb-run -a -s "-screen 0 1600x1200x24" sh "$0" "$@"
fi
GAME="$1"
TOOL="$2"
DATA="$3"
. "$(dirname "$0")/window_lib.sh"
WORK=$(mktemp -d /tmp/porpor-import-open-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER=dummy HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config"
export LANG=en_US.UTF-8
unset LC_ALL LC_MESSAGES
SAVES="$WORK/data/porpor-quest/YAYO"
mkdir -p "$WORK/home" "$SAVES" "$WORK/other"
failed=0

# Two saves of the mother's: the stored one and the one to carry in.
save() {
  printf 'seed 2\nwait 5\nkeys Z 1\nwait 30\nset objects.0.eventState 1\nset heroine.gold %s\nwarp 21 24 25\nwait 20\nkeys Z 2\nwait 30\nkeys Z 2\nwait 30\n' "$2" |
    "$TOOL" replay - --dir "$DATA" --saves "$1" >/dev/null 2>&1
}
save "$SAVES" 100
save "$WORK/other" 900
cp "$SAVES/55.poru" "$WORK/stored.poru"
[ -s "$WORK/stored.poru" ] && [ -s "$WORK/other/55.poru" ] || { echo "no saves to carry"; exit 1; }

open_window --stderr "$WORK/stderr.txt" "$GAME" || { echo "no window"; exit 1; }
"$GAME" --import-save "$WORK/other/55.poru" > "$WORK/import.txt" 2>&1
rc=$?
cat "$WORK/import.txt"
[ $rc -eq 1 ] || { echo "with the game open the import ended with $rc"; failed=1; }
grep -q "Close it, then import" "$WORK/import.txt" || { echo "the refusal does not say to close the game"; failed=1; }
cmp -s "$SAVES/55.poru" "$WORK/stored.poru" || { echo "the open game's save was replaced"; failed=1; }
close_window || { echo "the window did not end with 0"; failed=1; }

"$GAME" --import-save "$WORK/other/55.poru" > "$WORK/import.txt" 2>&1
rc=$?
cat "$WORK/import.txt"
[ $rc -eq 0 ] || { echo "with the game closed the import ended with $rc"; failed=1; }
cmp -s "$SAVES/55.poru" "$WORK/other/55.poru" || { echo "the import did not go in"; failed=1; }
[ $failed -eq 0 ] || exit 1
echo "import while open window test passed"
