#!/usr/bin/env bash
# Configures and builds QEX with AddressSanitizer and UndefinedBehaviorSanitizer
# into ./build-asan (or the folder given as the first argument). The Qt front
# end and the benchmarks stay out: everything under them is built and tested.
# Line tables (-g1) are all a sanitizer report needs to name file and line, and
# build much faster than full debug information.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-asan}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
      -DQEX_SANITIZE=ON -DQEX_BUILD_QT=OFF -DQEX_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir"
