#!/bin/sh
# CTest "web": builds the browser version into WORK with the README's own
# command (./web.sh build), so the test can only pass when that command
# works, then plays it in headless chromium (tests/web/browser_play.py), checks
# its speech and text panel (tests/web/speech_page.py) and its loading, offline play and the save carried to and from the
# desktop game (tests/web/load_test.py), both on the one build.
# Exit 77 (skipped) says what is missing.
# Usage: web_test.sh SOURCE_DIR WORK_DIR PORPOR PORPOR_TOOL DATA_DIR
src=$1 work=$2 game=$3 tool=$4 data=$5
skip() { echo "web test skipped: $1 is not installed (./web.sh setup-tests installs it; .ci/run does)"; exit 77; }
command -v emcmake >/dev/null 2>&1 || skip "emscripten"
[ -f /usr/include/stb/stb_truetype.h ] || skip "libstb-dev"
command -v chromium >/dev/null 2>&1 || skip "chromium"
/usr/bin/python3 -c 'import websocket' 2>/dev/null || skip "python3-websocket"
sh "$src/web.sh" build "$work" >"$work.build.log" 2>&1 || { tail -n 80 "$work.build.log"; exit 1; }
/usr/bin/python3 "$src/tests/web/browser_play.py" "$work/web" --shots "$work/shots" || exit 1
/usr/bin/python3 "$src/tests/web/speech_page.py" "$work/web" "$tool" "$data" --shots "$work/shots" || exit 1
exec /usr/bin/python3 "$src/tests/web/load_test.py" "$work/web" "$game" "$tool" "$data"
