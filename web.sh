#!/bin/sh
# The browser version: installs what it needs (as root or through sudo; see
# setup.sh), builds into build-web/ and serves build-web/web/ on
# http://127.0.0.1:8000/.
#   ./web.sh              set up, build, serve (Ctrl+C stops)
#   ./web.sh build [DIR]  set up and build only (into DIR instead of build-web/)
#   ./web.sh setup-tests  install the browser test's packages too (chromium, python3-websocket)
# build-web/web/ is a static site: any static host can serve it as it is.
set -e
cd "$(dirname "$0")"
# emscripten and stb, and the art and music bake's tools and the font.
if [ "$1" = "setup-tests" ]; then
  exec ./setup.sh --web-test
fi
./setup.sh --web
# Debian's emscripten finds its JavaScript optimiser's parser only here.
export NODE_PATH=/usr/share/nodejs
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
dir=build-web
[ "$1" = "build" ] && [ -n "$2" ] && dir=$2
emcmake cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release $launcher
cmake --build "$dir" -j"$(nproc)"
[ "$1" = "build" ] && exit 0
echo "http://127.0.0.1:8000/"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/web
