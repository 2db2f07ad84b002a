#!/bin/sh
# The real speech path: a speech-dispatcher of the test's own (its own
# configuration, socket and logs) whose only voice is a generic module that
# appends each text it is given to a file; the game's real window under a
# virtual X display with --speech says the title, opens the around window,
# walks to the mother by it and talks to her, and the file must hold the
# title's and the mother's words. The service then stops and starts again
# (as after an update) and her status, asked for with H, still reaches it.
# Last, with no service at the address, the game still plays and says once,
# on standard error, why it is silent.
# usage: speech_window.sh PATH/TO/porpor OUTDIR
set -u
command -v speech-dispatcher >/dev/null || { echo "speech-dispatcher is not installed (setup.sh --test)"; exit 77; }
if [ -z "${PORPOR_SPEECH_DISPLAY:-}" ]; then
  PORPOR_SPEECH_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1600x1200x24" sh "$0" "$@"
fi
GAME="$1"
OUT="${2:-/tmp}"
. "$(dirname "$0")/window_lib.sh"
WORK=$(mktemp -d /tmp/porpor-speech-XXXXXX)
sd=""
cleanup() {
  [ -n "$sd" ] && kill "$sd" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$WORK/conf/modules" "$WORK/log"
chmod 700 "$XDG_RUNTIME_DIR"
SAID="$WORK/said.txt"
: > "$SAID"
cat > "$WORK/conf/speechd.conf" <<EOF
AddModule "filewriter" "sd_generic" "filewriter.conf"
DefaultModule filewriter
AudioOutputMethod "alsa"
EOF
cat > "$WORK/conf/modules/filewriter.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\"\$DATA\\" >> $SAID"
GenericLanguage "ja" "ja" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ja" "FEMALE1" "ja"
AddVoice "en" "FEMALE1" "en"
EOF
# No sound card here: ALSA's default device is a null one.
echo 'pcm.!default { type null }' > "$WORK/asound.conf"
export ALSA_CONFIG_PATH="$WORK/asound.conf"

start_service() {
  rm -f "$WORK/sock"
  speech-dispatcher -s -C "$WORK/conf" -S "$WORK/sock" -L "$WORK/log" -t 60 >>"$WORK/log/start.txt" 2>&1 &
  sd=$!
  for i in $(seq 1 50); do [ -S "$WORK/sock" ] && break; sleep 0.1; done
  [ -S "$WORK/sock" ] || { echo "speech-dispatcher did not start"; cat "$WORK/log/"* 2>/dev/null; exit 1; }
}
stop_service() {
  kill "$sd" 2>/dev/null
  wait "$sd" 2>/dev/null
  sd=""
}
press() { xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; sleep "$2"; }

# The game as a person starts it for speech.
printf '#!/bin/sh\nexec "%s" --speech --lang ja "$@"\n' "$GAME" > "$WORK/porpor-speech"
chmod +x "$WORK/porpor-speech"

start_service
export SPEECHD_ADDRESS="unix_socket:$WORK/sock"
# Title; Z starts; E opens what is around; X (the mother, second nearest)
# walks her there; Z talks to her.
open_window --stderr "$WORK/stderr.txt" "$WORK/porpor-speech" || exit 1
sleep 1
press z 1.5
press e 1
press x 5
press z 2
import -window root "$OUT/speech_window.png" 2>/dev/null || true
stop_service
start_service
press h 2
close_window
rc=$?
sleep 1
echo "said:"; cat "$SAID"
[ $rc -eq 0 ] || { echo "game exit code $rc"; cat "$WORK/stderr.txt"; exit 1; }
fail=0
for words in "ポルポルクエスト" "Z : START" "まわりにあるもの" "挨拶してから行くんやよ。" "ころみん レベル 1"; do
  grep -qF "$words" "$SAID" || { echo "not said: $words"; fail=1; }
done
if grep -q "no speech" "$WORK/stderr.txt"; then echo "the game found no speech:"; cat "$WORK/stderr.txt"; fail=1; fi
[ $fail -eq 0 ] || exit 1
echo "the status reached the restarted service"

# No service at the address: the game plays, one line says why it is silent.
stop_service
export SPEECHD_ADDRESS="unix_socket:$WORK/nobody-here"
: > "$SAID"
open_window --stderr "$WORK/stderr2.txt" "$WORK/porpor-speech" || exit 1
press z 1
press F2 0.5
press F2 1
close_window
rc=$?
[ $rc -eq 0 ] || { echo "without the service the game ended with $rc"; cat "$WORK/stderr2.txt"; exit 1; }
lines=$(grep -c "no speech" "$WORK/stderr2.txt")
[ "$lines" -eq 1 ] || { echo "the reason was said $lines times, not once:"; cat "$WORK/stderr2.txt"; exit 1; }
echo "reason given: $(grep "no speech" "$WORK/stderr2.txt")"
[ -s "$SAID" ] && { echo "something was said without the service"; exit 1; }
echo "speech window test passed"
