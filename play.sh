#!/bin/sh
# Sets up (only what building and playing needs), builds (Release, without
# the tests) and starts the game in its window.
set -e
cd "$(dirname "$0")"
./setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build -j"$(nproc)"
cd build && exec ./porpor
