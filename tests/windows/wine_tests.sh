#!/bin/sh
# The Windows edition's tests under Wine (./windows.sh test, and CI), on a
# virtual X display of their own: tests/windows/wine_test.py against the
# Linux build in LINUX_BUILD (default build/; built into
# build-windows/linux when it has no porpor-tool).
#   wine_tests.sh BUILD_WINDOWS_DIR
set -e
out=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
linux=${LINUX_BUILD:-$top/build}
if [ ! -x "$linux/porpor-tool" ] || [ ! -x "$linux/porpor" ]; then
  linux=$out/linux
  cmake -S "$top" -B "$linux" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$linux" -j"${JOBS:-$(nproc)}"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" python3 "$top/tests/windows/wine_test.py" "$out" "$linux"
