#!/bin/sh
# CTest "web": builds the browser version into WORK (emcmake), packaging the
# baked data of the desktop build, then plays it in headless chromium
# (tests/web/browser_play.py). Exit 77 (skipped) says what is missing.
# Usage: web_test.sh SOURCE_DIR DESKTOP_DATA_DIR WORK_DIR
src=$1 data=$2 work=$3
skip() { echo "web test skipped: $1 is not installed (./web.sh setup-tests installs it; .ci/run does)"; exit 77; }
command -v emcmake >/dev/null 2>&1 || skip "emscripten"
[ -f /usr/include/stb/stb_truetype.h ] || skip "libstb-dev"
command -v chromium >/dev/null 2>&1 || skip "chromium"
/usr/bin/python3 -c 'import websocket' 2>/dev/null || skip "python3-websocket"
export NODE_PATH=/usr/share/nodejs
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
emcmake cmake -S "$src" -B "$work" -DCMAKE_BUILD_TYPE=Release -DPORPOR_WEB_DATA="$data" $launcher >"$work.configure.log" 2>&1 ||
  { cat "$work.configure.log"; exit 1; }
cmake --build "$work" -j"$(nproc)" || exit 1
exec /usr/bin/python3 "$src/tests/web/browser_play.py" "$work/web" --shots "$work/shots"
