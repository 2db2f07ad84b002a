#!/bin/sh
# The browser version: installs what it needs (as root or through sudo),
# builds into build-web/ and serves build-web/web/ on http://127.0.0.1:8000/.
#   ./web.sh              set up, build, serve (Ctrl+C stops)
#   ./web.sh build [DIR]  set up and build only (into DIR instead of build-web/)
#   ./web.sh setup-tests  install the browser test's packages too (chromium, python3-websocket)
# build-web/web/ is a static site: any static host can serve it as it is.
set -e
cd "$(dirname "$0")"
PACKAGES="emscripten libstb-dev"
[ "$1" = "setup-tests" ] && PACKAGES="$PACKAGES chromium python3-websocket"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
[ "$1" = "setup-tests" ] && exit 0
./setup.sh  # the art and music bake's tools and the font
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
