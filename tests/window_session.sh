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
errors=""
if [ "$1" = "--stderr" ]; then errors="$2"; shift 2; fi
game="$1"
shift

if [ -n "$errors" ]; then "$game" 2>"$errors" & else "$game" & fi
pid=$!

press() {
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
}

win=""
for i in $(seq 1 100); do
  win=$(xdotool search --class porpor 2>/dev/null | head -n1)
  [ -n "$win" ] && break
  sleep 0.1
done
if [ -z "$win" ]; then echo "no window" >&2; kill $pid 2>/dev/null; exit 3; fi
sleep 1
xdotool windowfocus --sync "$win" 2>/dev/null || true

for step in "$@"; do
  case "$step" in
    wait=*) sleep "${step#wait=}" ;;
    key=*) press "${step#key=}" ;;
    tap=*) xdotool key --window "$win" "${step#tap=}" ;;
    shot=*) import -window root "${step#shot=}" 2>/dev/null || echo "no screenshot ${step#shot=}" >&2 ;;
    winshot=*) import -window "$win" "${step#winshot=}" 2>/dev/null || echo "no screenshot ${step#winshot=}" >&2 ;;
    *) echo "window_session: unknown step $step" >&2; kill $pid 2>/dev/null; exit 2 ;;
  esac
done

press Escape
for i in $(seq 1 100); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then echo "still running after Esc" >&2; kill $pid 2>/dev/null; exit 4; fi
wait $pid
