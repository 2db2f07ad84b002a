#!/bin/sh
# The browser version: installs what it needs (as root or through sudo; see
# setup.sh), builds into build-web/ and serves build-web/web/ on
# http://127.0.0.1:8000/.
#   ./web.sh              set up, build, serve (Ctrl+C stops)
#   ./web.sh build [DIR]  set up and build only (into DIR instead of build-web/)
#   ./web.sh setup-tests  install the browser test's packages too (chromium, python3-websocket)
# JOBS=N (or -jN among the arguments) caps the build's parallel jobs (default: every core).
# build-web/web/ is a static site: any static host can serve it as it is; ./web.sh
# serves it gzipped, as real hosts do (web/serve.py).
set -e
cd "$(dirname "$0")"
jobs=${JOBS:-}
# -jN anywhere among the arguments; the others keep their places.
n=$#
for a; do
  case "$a" in -j[0-9]*) jobs=${a#-j}; continue ;; esac
  set -- "$@" "$a"
done
shift "$n"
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
[ -n "$jobs" ] || jobs=$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 4)
cmake --build "$dir" -j"$jobs"
[ "$1" = "build" ] && exit 0
exec python3 web/serve.py build-web/web 8000
