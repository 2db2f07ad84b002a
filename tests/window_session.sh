#!/bin/sh
# One session of the real game window under a virtual X display: starts the
# game, waits for its window, plays the given steps, sends Esc and exits with
# the game's own exit code (3: no window appeared, 4: Esc did not end it).
# The window tests share it so that each says only what it checks.
# usage: window_session.sh [--stderr FILE] GAME STEP...
#   wait=SECONDS       pause
#   key=KEYSYM         press and release a key (held 0.3 s)
#   tap=KEYSYM         a quick key stroke sent to the window itself
#   shot=FILE.png      capture the whole screen
#   winshot=FILE.png   capture the window only
# The environment (HOME, XDG_*, SDL_AUDIODRIVER, ...) reaches the game as is.
set -u
if [ -z "${PORPOR_WINDOW_SESSION:-}" ]; then
  PORPOR_WINDOW_SESSION=1 exec xvfb-run -a -s "-screen 0 1600x1200x24" sh "$0" "$@"
fi
. "$(dirname "$0")/window_lib.sh"
if [ "$1" = "--stderr" ]; then
  open_window --stderr "$2" "$3" || exit $?
  shift 3
else
  open_window "$1" || exit $?
  shift
fi

for step in "$@"; do
  case "$step" in
    wait=*) sleep "${step#wait=}" ;;
    key=*) xdotool keydown "${step#key=}"; sleep 0.3; xdotool keyup "${step#key=}" ;;
    tap=*) xdotool key --window "$win" "${step#tap=}" ;;
    shot=*) import -window root "${step#shot=}" 2>/dev/null || echo "no screenshot ${step#shot=}" >&2 ;;
    winshot=*) import -window "$win" "${step#winshot=}" 2>/dev/null || echo "no screenshot ${step#winshot=}" >&2 ;;
    *) echo "window_session: unknown step $step" >&2; kill $pid 2>/dev/null; exit 2 ;;
  esac
done
close_window
