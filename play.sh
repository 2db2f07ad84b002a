#!/bin/sh
# Sets up, builds (Release) and starts the game in its window.
set -e
cd "$(dirname "$0")"
./setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
cd build && exec ./porpor
