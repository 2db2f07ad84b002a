#!/bin/sh
# Starts the real game window under a virtual X display, checks that the
# title is on screen, sends Esc and expects a clean exit with code 0.
# usage: smoke_window.sh PATH/TO/porpor OUTDIR
set -u
GAME="$1"
OUT="${2:-/tmp}"
export SDL_AUDIODRIVER=dummy
cat > "$OUT/smoke_inner.sh" <<INNER
#!/bin/sh
"$GAME" &
pid=\$!
win=""
for i in \$(seq 1 100); do
  win=\$(xdotool search --class porpor 2>/dev/null | head -n1)
  [ -n "\$win" ] && break
  sleep 0.1
done
if [ -z "\$win" ]; then echo "no window"; kill \$pid; exit 3; fi
sleep 1.5
import -window root "$OUT/smoke_title.png"
xdotool windowfocus --sync "\$win" 2>/dev/null || true
xdotool keydown Escape; sleep 0.3; xdotool keyup Escape
for i in \$(seq 1 50); do
  kill -0 \$pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 \$pid 2>/dev/null; then echo "still running after Esc"; kill \$pid; exit 4; fi
wait \$pid
exit \$?
INNER
chmod +x "$OUT/smoke_inner.sh"
xvfb-run -a -s "-screen 0 1600x1200x24" "$OUT/smoke_inner.sh"
rc=$?
if [ $rc -ne 0 ]; then echo "game exit code $rc"; exit 1; fi
# The title must not be an all-black screen.
colours=$(convert "$OUT/smoke_title.png" -format %k info:)
echo "distinct colours on screen: $colours"
[ "$colours" -gt 2 ] || { echo "title screen is blank"; exit 1; }
echo "window smoke test passed"
