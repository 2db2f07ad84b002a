#!/bin/sh
# F12 in the real window: into a roomy pictures folder the picture is written
# and named; into a full one (a small tmpfs mounted inside the test's own
# folder, filled up) standard error says it failed and no empty or half PNG
# is left behind. Exit 77 when no tmpfs can be mounted here (not root).
# usage: full_disk_screenshot_window.sh PATH/TO/porpor
set -u
if [ -z "${PORPOR_WINDOW_SESSION:-}" ]; then
  PORPOR_WINDOW_SESSION=1 exec xvfb-run -a -s "-screen 0 1600x1200x24" sh "$0" "$@"
fi
GAME="$1"
SESSION="$(dirname "$0")/window_session.sh"
WORK=$(mktemp -d /tmp/porpor-fullshot-XXXXXX)
mounted=""
cleanup() {
  [ -n "$mounted" ] && umount "$mounted"
  rm -rf "$WORK"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$WORK/home" "$WORK/roomy/Porpor Quest" "$WORK/full"
failed=0

# shot FOLDER: F12 once in the window with FOLDER as the pictures folder.
shot() {
  XDG_PICTURES_DIR="$1" sh "$SESSION" --stderr "$WORK/stderr.txt" "$GAME" wait=1 tap=F12 wait=1
  rc=$?
  cat "$WORK/stderr.txt"
  [ $rc -eq 0 ] || { echo "the game ended with $rc"; failed=1; }
}

shot "$WORK/roomy"
pngs=$(find "$WORK/roomy" -name '*.png' -size +1k | wc -l)
[ "$pngs" -eq 1 ] || { echo "roomy: expected one picture, found $pngs"; failed=1; }
grep -q "^screenshot: $WORK/roomy/Porpor Quest/porpor-.*\.png$" "$WORK/stderr.txt" ||
  { echo "roomy: the picture is not named"; failed=1; }

if ! mount -t tmpfs -o size=64k tmpfs "$WORK/full" 2>/dev/null; then
  echo "skipped the full disk: no tmpfs can be mounted here"
  [ $failed -eq 0 ] && exit 77
  exit 1
fi
mounted="$WORK/full"
mkdir "$WORK/full/Porpor Quest"
dd if=/dev/zero of="$WORK/full/filler" bs=4k 2>/dev/null
shot "$WORK/full"
grep -q "^screenshot: cannot write $WORK/full/Porpor Quest/porpor-.*\.png (.*No space left" "$WORK/stderr.txt" ||
  { echo "full: no line says the picture could not be written"; failed=1; }
grep -q "^screenshot: $WORK/full" "$WORK/stderr.txt" && { echo "full: a picture was reported written"; failed=1; }
left=$(find "$WORK/full/Porpor Quest" -type f | wc -l)
[ "$left" -eq 0 ] || { echo "full: $left files left behind:"; ls -l "$WORK/full/Porpor Quest"; failed=1; }
[ $failed -eq 0 ] || exit 1
echo "full disk screenshot window test passed"
