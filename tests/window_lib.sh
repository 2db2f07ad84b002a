# Shell functions for driving the real game window under a virtual X
# display; sourced by the window tests (run them inside xvfb-run).
#   open_window [--stderr FILE] GAME   starts the game, sets $pid and $win,
#                                      and $shown_ms, the milliseconds from
#                                      start to window (returns 3 when no
#                                      window appears)
#   close_window                       Esc to the window, then the game's own
#                                      exit code (4 when Esc does not end it)

open_window() {
  errors=""
  if [ "$1" = "--stderr" ]; then errors="$2"; shift 2; fi
  started_ns=$(date +%s%N)
  if [ -n "$errors" ]; then "$1" 2>"$errors" & else "$1" & fi
  pid=$!
  win=""
  for i in $(seq 1 100); do
    win=$(xdotool search --class porpor 2>/dev/null | head -n1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  shown_ms=$(( ($(date +%s%N) - started_ns) / 1000000 ))
  if [ -z "$win" ]; then echo "no window" >&2; kill $pid 2>/dev/null; return 3; fi
  sleep 1
  xdotool windowfocus --sync "$win" 2>/dev/null || true
}

close_window() {
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool keydown Escape
  sleep 0.3
  xdotool keyup Escape
  for i in $(seq 1 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then echo "still running after Esc" >&2; kill $pid 2>/dev/null; return 4; fi
  wait $pid
}
