#!/bin/sh
# The real window under a virtual X display: the default 2x size with sharp
# (nearest) pixels, F12 writing a 640x480 PNG into the pictures folder,
# whole-number scaling with black bars after a resize, F11 and Alt+Enter
# toggling fullscreen, and a clean exit with Esc.
# usage: window_comfort.sh PATH/TO/porpor WORKDIR   (exit 77 = tools missing)
set -u
if [ "${1:-}" != "--inner" ]; then
  for tool in xvfb-run xdotool import convert identify compare; do
    command -v "$tool" >/dev/null || { echo "$tool missing (run ./setup.sh)"; exit 77; }
  done
  T="$2/window_comfort"
  rm -rf "$T" && mkdir -p "$T/home" "$T/pics" "$T/data"
  exec xvfb-run -a -s "-screen 0 1600x1200x24" sh "$0" --inner "$1" "$T"
fi

GAME="$2"
T="$3"
. "$(dirname "$0")/../window_lib.sh"
fail=0
check() {  # check CONDITION-TEXT RESULT(0 ok)
  if [ "$2" -eq 0 ]; then echo "ok: $1"; else echo "FAIL: $1"; fail=1; fi
}
# Largest channel value of a region of a picture (0 = all black).
region_max() { convert "$1" -crop "$2" +repage -format "%[fx:maxima]" info:; }
geometry() { xdotool getwindowgeometry --shell "$win" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | tr '\n' 'x' | sed 's/x$//'; }
press() { xdotool windowfocus --sync "$win" 2>/dev/null; xdotool key --window "$win" "$1"; sleep 1; }

cd "$T"
export HOME="$T/home" XDG_DATA_HOME="$T/data" XDG_PICTURES_DIR="$T/pics" SDL_AUDIODRIVER=dummy
open_window "$GAME" || exit 3
sleep 2

# Default size: 2x on a desktop large enough, every picture pixel a 2x2 block.
size=$(geometry)
[ "$size" = "1280x960" ]; check "default window 2x (got $size)" $?
import -window "$win" cap2x.png
convert cap2x.png -sample 50% -sample 200% cap2x_resampled.png
diff=$(compare -metric AE cap2x.png cap2x_resampled.png null: 2>&1)
[ "$diff" = "0" ]; check "sharp pixels at 2x ($diff pixels differ from 2x2 blocks)" $?

# F12: a 640x480 PNG in the pictures folder, the same picture as on screen.
press F12
shot=$(ls "$T/pics/Porpor Quest/"*.png 2>/dev/null | head -n1)
[ -n "$shot" ]; check "F12 writes a PNG into \$XDG_PICTURES_DIR/Porpor Quest" $?
if [ -n "$shot" ]; then
  [ "$(identify -format %wx%h "$shot")" = "640x480" ]; check "screenshot is 640x480" $?
  convert cap2x.png -sample 50% cap1x.png
  diff=$(compare -metric AE "$shot" cap1x.png null: 2>&1)
  # The title animates a little between the two grabs.
  [ "$diff" -lt 10000 ]; check "screenshot shows the window's picture ($diff pixels differ)" $?
fi

# Resized to 1000x700: scale 1, the picture centred, black bars around it.
xdotool windowsize "$win" 1000 700
sleep 1.5
import -window "$win" bars.png
size=$(identify -format %wx%h bars.png)
[ "$size" = "1000x700" ]; check "window resized to 1000x700 (got $size)" $?
for bar in 180x700+0+0 180x700+820+0 1000x110+0+0 1000x110+0+590; do
  [ "$(region_max bars.png $bar)" = "0" ]; check "black bar $bar" $?
done
if [ -n "$shot" ]; then
  convert bars.png -crop 640x480+180+110 +repage centre.png
  diff=$(compare -metric AE "$shot" centre.png null: 2>&1)
  [ "$diff" -lt 10000 ]; check "picture at 1x in the centre ($diff pixels differ)" $?
fi

# Fullscreen on the desktop and back, with F11 and with Alt+Enter: that
# needs a window manager to grant it (evilwm, when installed).
if command -v evilwm >/dev/null; then
  evilwm >/dev/null 2>&1 &
  wm=$!
  sleep 1
  for keys in F11 alt+Return; do
    press "$keys"
    size=$(geometry)
    [ "$size" = "1600x1200" ]; check "$keys enters fullscreen (got $size)" $?
    press "$keys"
    size=$(geometry)
    [ "$size" != "1600x1200" ]; check "$keys leaves fullscreen (got $size)" $?
  done
else
  echo "skipped: fullscreen toggles (no window manager; install evilwm)"
fi

# Still alive and answering the game's own key: Esc quits with code 0.
close_window
check "Esc ends the game with code 0" $?
[ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
exit $fail
