#!/usr/bin/env bash
# Sets up, builds and runs every test of QEX: once in the normal build, then
# again in a build with AddressSanitizer and UndefinedBehaviorSanitizer, where
# any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")

scripts/build-sanitize.sh build-asan
# A runaway allocation is reported with its stack rather than left to the
# kernel to kill.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:check_initialization_order=1:detect_invalid_pointer_pairs=1:max_allocation_size_mb=2048"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Damaged files: a few thousand cases per reader.
export QEX_FUZZ_CASES=3000
(cd build-asan && ctest --output-on-failure -j "$(nproc)")
