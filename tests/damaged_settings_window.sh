#!/bin/sh
# A damaged settings file never stops the game: the real window starts with
# the default settings, says so in one line on standard error, and Esc ends
# it with 0.
# usage: damaged_settings_window.sh PATH/TO/porpor
set -u
GAME="$1"
SESSION="$(dirname "$0")/window_session.sh"
WORK=$(mktemp -d /tmp/porpor-badsettings-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/home" "$WORK/config/porpor-quest"
# Binary junk with an unterminated section.
printf '[porpor\n\001\002\377\376garbage\nwindow_scale\n' > "$WORK/config/porpor-quest/settings.ini"
HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config" SDL_AUDIODRIVER=dummy \
  sh "$SESSION" --stderr "$WORK/stderr.txt" "$GAME"
rc=$?
cat "$WORK/stderr.txt"
[ $rc -eq 0 ] || { echo "the game ended with $rc"; exit 1; }
lines=$(grep -c "settings.ini" "$WORK/stderr.txt")
[ "$lines" -eq 1 ] || { echo "expected one warning line naming settings.ini, got $lines"; exit 1; }
grep -q "default" "$WORK/stderr.txt" || { echo "the warning does not say the defaults are used"; exit 1; }
echo "damaged settings window test passed"
