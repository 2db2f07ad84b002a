#!/bin/sh
# The real window under a window manager that shrinks its frame below
# 640x480 (evilwm): the whole picture is shown inside the frame, squeezed to
# its size, not the top-left corner of a 640x480 picture cut off by it.
# usage: small_frame_window.sh PATH/TO/porpor OUTDIR   (exit 77 = tools missing)
set -u
if [ "${1:-}" != "--inner" ]; then
  for tool in xvfb-run xdotool xwininfo import convert compare evilwm; do
    command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
  done
  T="$2/small_frame_window"
  rm -rf "$T" && mkdir -p "$T/home" "$T/data" "$T/config"
  exec xvfb-run -a -s "-screen 0 1600x1200x24" sh "$0" --inner "$1" "$T"
fi

GAME="$2"
T="$3"
. "$(dirname "$0")/window_lib.sh"
cd "$T"
export HOME="$T/home" XDG_DATA_HOME="$T/data" XDG_CONFIG_HOME="$T/config" SDL_AUDIODRIVER=dummy
evilwm >/dev/null 2>&1 &
wm=$!
sleep 1
open_window "$GAME" || { kill $wm; exit 3; }
sleep 2
fail=0
check() {  # check CONDITION-TEXT RESULT(0 ok)
  if [ "$2" -eq 0 ]; then echo "ok: $1"; else echo "FAIL: $1"; fail=1; fi
}
# The title as the window shows it at its start (2x), brought to 400x300.
import -window "$win" start.png
convert start.png -resize 400x300! expected.png

xdotool windowsize "$win" 400 300
sleep 2
# What a person sees: the screen where the window stands, inside the frame.
x=$(xwininfo -id "$win" | sed -n 's/^ *Absolute upper-left X: *//p')
y=$(xwininfo -id "$win" | sed -n 's/^ *Absolute upper-left Y: *//p')
size=$(xwininfo -id "$win" | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' 'x' | sed 's/x$//')
[ "$size" = "400x300" ]; check "the window takes the frame's 400x300 (got $size)" $?
import -window root screen.png
# 10 pixels in from each side: the frame's border stays out of the comparison.
convert screen.png -crop "380x280+$((x + 10))+$((y + 10))" +repage seen.png
convert expected.png -crop 380x280+10+10 +repage expected_crop.png
# The title animates a little between the two grabs, and the squeeze and the
# resize round differently: a close likeness, not equal pixels.
rmse=$(compare -metric RMSE seen.png expected_crop.png null: 2>&1 | sed 's/.*(\(.*\)).*/\1/')
echo "difference from the whole title squeezed to 400x300: $rmse"
awk "BEGIN { exit !($rmse < 0.12) }"; check "the whole title shows inside the frame" $?

close_window
check "Esc ends the game with code 0" $?
kill $wm 2>/dev/null
exit $fail
