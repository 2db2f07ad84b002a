#!/bin/sh
# The Windows edition, cross-built on Debian with mingw-w64 and tested under
# Wine. Installs what it needs (as root or through sudo).
#   ./windows.sh build   cross-builds the libraries from Debian's source
#                        packages (once: they are kept in build-windows/deps
#                        and reused), then the game, and writes
#                        build-windows/PorporQuest-<version>-win64/, its .zip
#                        and build-windows/PorporQuest-<version>-setup.exe
#   ./windows.sh test    builds, then runs the Wine tests (tests/windows):
#                        replays and an autoplay against the Linux tool's,
#                        the real window, saves both ways, the folder lock
# JOBS=N caps the jobs run at once (default: every core).
set -e
cd "$(dirname "$0")"
case "${1:-}" in
  build|test) ;;
  *) echo "usage: $0 build|test" >&2; exit 2 ;;
esac
jobs=${JOBS:-$(nproc)}
# The cross compiler and its tools, NSIS, zip (and Wine for the tests), the
# art and music bake's tools and the font the glyph atlas is drawn from.
if [ "$1" = "test" ]; then ./setup.sh --windows-test; else ./setup.sh --windows; fi

out=build-windows
# The libraries are rebuilt only when their recipe or the toolchain changes.
key=$(cat packaging/windows/build_libraries.sh cmake/mingw-w64.cmake | sha256sum | cut -c1-16)
prefix=$PWD/$out/deps/$key
if [ ! -f "$prefix/.built" ]; then
  rm -rf "$out/deps"
  JOBS=$jobs packaging/windows/build_libraries.sh "$PWD/$out/deps/work" "$prefix"
  touch "$prefix/.built"
else
  echo "windows: the libraries of $prefix are reused"
fi

launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
cmake -S . -B "$out/game" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DPORPOR_WIN_PREFIX="$prefix" \
  -DCMAKE_BUILD_TYPE=Release $launcher >/dev/null
cmake --build "$out/game" -j"$jobs"
packaging/windows/make_package.sh "$out/game" "$prefix" "$out"
[ "$1" = "build" ] && exit 0
JOBS=$jobs sh tests/windows/wine_tests.sh "$PWD/$out"
