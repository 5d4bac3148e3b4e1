#!/usr/bin/env bash
# Configures and builds QEX into ./build: every program, test and benchmark, or
# only the targets named (scripts/build.sh qex qex425).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build --target "$@"
else
  cmake --build build
fi
