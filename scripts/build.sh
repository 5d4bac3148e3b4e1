#!/usr/bin/env bash
# Configures and builds QEX into ./build: every program, test and benchmark, or
# only the targets named (scripts/build.sh qex qex425). Optimized, with line
# tables (-g1) for backtraces: full debug information takes much longer to build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build --target "$@"
else
  cmake --build build
fi
