#!/bin/sh
# The real speech path: a speech-dispatcher of the test's own (its own
# configuration, socket and logs) whose only voice is a generic module that
# appends each text it is given to a file; the game's real window under a
# virtual X display with --speech says the title, opens the around window,
# walks to the mother by it and talks to her, and the file must hold the
# title's and the mother's words. Then, with no service at the address, the
# game still plays and says once, on standard error, why it is silent.
# usage: speech_window.sh PATH/TO/porpor OUTDIR
set -u
GAME="$1"
OUT="${2:-/tmp}"
SESSION="$(dirname "$0")/window_session.sh"
command -v speech-dispatcher >/dev/null || { echo "speech-dispatcher is not installed (setup.sh --test)"; exit 77; }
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
speech-dispatcher -s -C "$WORK/conf" -S "$WORK/sock" -L "$WORK/log" -t 60 >"$WORK/log/start.txt" 2>&1 &
sd=$!
for i in $(seq 1 50); do [ -S "$WORK/sock" ] && break; sleep 0.1; done
[ -S "$WORK/sock" ] || { echo "speech-dispatcher did not start"; cat "$WORK/log/"* 2>/dev/null; exit 1; }
export SPEECHD_ADDRESS="unix_socket:$WORK/sock"

# The game as a person starts it for speech.
printf '#!/bin/sh\nexec "%s" --speech --lang ja "$@"\n' "$GAME" > "$WORK/porpor-speech"
chmod +x "$WORK/porpor-speech"

# Title; Z starts; E opens what is around; X (the mother, second nearest)
# walks her there; Z talks to her.
sh "$SESSION" --stderr "$WORK/stderr.txt" "$WORK/porpor-speech" wait=2 key=z wait=1.5 key=e wait=1 key=x wait=5 \
  key=z wait=2 shot="$OUT/speech_window.png"
rc=$?
sleep 1
echo "said:"; cat "$SAID"
[ $rc -eq 0 ] || { echo "game exit code $rc"; cat "$WORK/stderr.txt"; exit 1; }
fail=0
for words in "ポルポルクエスト" "Z : START" "まわりにあるもの" "挨拶してから行くんやよ。"; do
  grep -qF "$words" "$SAID" || { echo "not said: $words"; fail=1; }
done
if grep -q "no speech" "$WORK/stderr.txt"; then echo "the game found no speech:"; cat "$WORK/stderr.txt"; fail=1; fi
[ $fail -eq 0 ] || exit 1

# No service at the address: the game plays, one line says why it is silent.
kill "$sd" 2>/dev/null; wait "$sd" 2>/dev/null; sd=""
export SPEECHD_ADDRESS="unix_socket:$WORK/nobody-here"
: > "$SAID"
sh "$SESSION" --stderr "$WORK/stderr2.txt" "$WORK/porpor-speech" wait=1.5 key=z wait=1 key=F2 wait=0.5 key=F2 wait=1
rc=$?
[ $rc -eq 0 ] || { echo "without the service the game ended with $rc"; cat "$WORK/stderr2.txt"; exit 1; }
lines=$(grep -c "no speech" "$WORK/stderr2.txt")
[ "$lines" -eq 1 ] || { echo "the reason was said $lines times, not once:"; cat "$WORK/stderr2.txt"; exit 1; }
echo "reason given: $(grep "no speech" "$WORK/stderr2.txt")"
[ -s "$SAID" ] && { echo "something was said without the service"; exit 1; }
echo "speech window test passed"
