#!/bin/sh
# Sets up (build, play and test packages), builds (Release) and runs the
# whole test suite headless.
set -e
cd "$(dirname "$0")"
./setup.sh --test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
cmake --build build -j"$(nproc)"
cd build && ctest --output-on-failure -j"$(nproc)"
