#!/bin/sh
# A damaged settings file never stops the game: the real window starts with
# the default settings, says so in one line on standard error, and Esc ends
# it with 0.
# usage: damaged_settings_window.sh PATH/TO/porpor
set -u
GAME="$1"
WORK=$(mktemp -d /tmp/porpor-badsettings-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/home" "$WORK/config/porpor-quest"
# Binary junk with an unterminated section.
printf '[porpor\n\001\002\377\376garbage\nwindow_scale\n' > "$WORK/config/porpor-quest/settings.ini"
cat > "$WORK/inner.sh" <<INNER
#!/bin/sh
"$GAME" 2>"$WORK/stderr.txt" &
pid=\$!
win=""
for i in \$(seq 1 100); do
  win=\$(xdotool search --class porpor 2>/dev/null | head -n1)
  [ -n "\$win" ] && break
  sleep 0.1
done
if [ -z "\$win" ]; then echo "no window" >&2; kill \$pid; exit 3; fi
sleep 1
xdotool windowfocus --sync "\$win" 2>/dev/null || true
xdotool keydown Escape; sleep 0.3; xdotool keyup Escape
for i in \$(seq 1 100); do
  kill -0 \$pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 \$pid 2>/dev/null; then echo "still running after Esc" >&2; kill \$pid; exit 4; fi
wait \$pid
exit \$?
INNER
chmod +x "$WORK/inner.sh"
HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config" SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1600x1200x24" "$WORK/inner.sh"
rc=$?
cat "$WORK/stderr.txt"
[ $rc -eq 0 ] || { echo "the game ended with $rc"; exit 1; }
lines=$(grep -c "settings.ini" "$WORK/stderr.txt")
[ "$lines" -eq 1 ] || { echo "expected one warning line naming settings.ini, got $lines"; exit 1; }
grep -q "default" "$WORK/stderr.txt" || { echo "the warning does not say the defaults are used"; exit 1; }
echo "damaged settings window test passed"
