#!/bin/sh
# Files that are no files never stop the game: with a FIFO or /dev/zero as
# settings.ini, or a FIFO as user-dirs.dirs, the real window shows its title
# as soon as with a plain file (well within 2 s more), standard error names
# the file in one line, and Esc ends it with 0.
# usage: hostile_settings_window.sh PATH/TO/porpor OUTDIR
set -u
if [ -z "${PORPOR_WINDOW_SESSION:-}" ]; then
  PORPOR_WINDOW_SESSION=1 exec xvfb-run -a -s "-screen 0 1600x1200x24" sh "$0" "$@"
fi
GAME="$1"
OUT="${2:-/tmp}"
. "$(dirname "$0")/window_lib.sh"
WORK=$(mktemp -d /tmp/porpor-hostile-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER=dummy
failed=0

# check NAME FILE MAKE-COMMAND: FILE named in the warning, made in the config
# folder by MAKE-COMMAND.
baseline=100000 warnings=1
check() {
  name="$1" file="$2" make="$3"
  rm -rf "$WORK/home" "$WORK/config" "$WORK/data"
  mkdir -p "$WORK/home" "$WORK/config/porpor-quest"
  ( cd "$WORK/config" && eval "$make" )
  export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config"
  if ! open_window --stderr "$WORK/stderr.txt" "$GAME"; then
    echo "$name: no window"; failed=1; return
  fi
  took=$shown_ms
  import -window "$win" "$OUT/hostile_$name.png" 2>/dev/null
  close_window
  rc=$?
  echo "$name: window after $took ms, exit $rc"; cat "$WORK/stderr.txt"
  [ $rc -eq 0 ] || { echo "$name: the game ended with $rc"; failed=1; }
  [ "$took" -lt $((baseline + 2000)) ] || { echo "$name: the window took $took ms"; failed=1; }
  lines=$(grep -c "$file" "$WORK/stderr.txt")
  [ "$lines" -eq "$warnings" ] || { echo "$name: expected $warnings lines naming $file, got $lines"; failed=1; }
  colours=$(convert "$OUT/hostile_$name.png" -format %k info: 2>/dev/null || echo 0)
  [ "$colours" -gt 2 ] || { echo "$name: the title is not on screen"; failed=1; }
}

# A plain settings file first: how long this machine takes to show the window.
warnings=0
check plain settings.ini "echo music_volume=50 > porpor-quest/settings.ini"
baseline=$took warnings=1
check fifo_settings settings.ini "mkfifo porpor-quest/settings.ini"
check zero_settings settings.ini "ln -s /dev/zero porpor-quest/settings.ini"
check fifo_user_dirs user-dirs.dirs "mkfifo user-dirs.dirs"
[ $failed -eq 0 ] || exit 1
echo "hostile settings window test passed"
