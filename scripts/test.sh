#!/usr/bin/env bash
# Sets up, builds and runs every test of QEX in two halves: first in the normal
# build (build/), then in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), where any report fails the run.
# Exits with a failure when either half fails, and says which.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs="$(nproc)"
sanitizer_env=(
  # A runaway allocation is reported with its stack rather than left to the
  # kernel to kill.
  "ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:check_initialization_order=1:detect_invalid_pointer_pairs=1:max_allocation_size_mb=2048"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
  # Damaged files: a few thousand cases per reader here, where the sanitizers
  # turn a bad read into a report; the normal build runs a few hundred.
  "QEX_FUZZ_CASES=3000"
)

# Each half is one chain of &&: called from an `if`, a function does not stop
# at its first failing command.
first_half() {
  scripts/build.sh &&
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
}
second_half() {
  scripts/build-sanitize.sh build-asan &&
    (cd build-asan && env "${sanitizer_env[@]}" ctest --output-on-failure -j "$jobs")
}

started=$SECONDS
elapsed() {
  local s=$((SECONDS - started))
  printf '%d min %02d s' $((s / 60)) $((s % 60))
}

echo
echo "==== QEX tests, half 1 of 2: the normal build (build/) ===="
if ! first_half; then
  echo
  echo "==== FAILED: half 1 of 2 (the normal build) failed after $(elapsed);" \
    "half 2 (the sanitizer build) did not run ===="
  exit 1
fi
echo
echo "==== Half 1 of 2 passed after $(elapsed). QEX tests, half 2 of 2:" \
  "AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) ===="
if ! second_half; then
  echo
  echo "==== FAILED: half 2 of 2 (the sanitizer build) failed after $(elapsed);" \
    "half 1 (the normal build) had passed ===="
  exit 1
fi
echo
echo "==== Both halves passed in $(elapsed) ===="
