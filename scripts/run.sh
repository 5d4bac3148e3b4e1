#!/usr/bin/env bash
# Sets up, builds and starts QEX. Pass qex425 or qex330 to start an older edition.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-qex}"
case "$program" in
  qex | qex425 | qex330) ;;
  *)
    echo "usage: scripts/run.sh [qex|qex425|qex330]" >&2
    exit 2
    ;;
esac
scripts/setup.sh
# Only the program that starts; scripts/test.sh builds the tests.
echo "Building $program ..." >&2
scripts/build.sh "$program"
. scripts/qt-runtime-dir.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting QEX inside a virtual X server (xvfb-run)." >&2
  echo "Use a desktop session or ssh -X to see its windows." >&2
  echo "It runs until you press Ctrl+C here, or end it from another terminal with" >&2
  echo "kill and its process id (pgrep -a $program lists it)." >&2
  # Ctrl+C goes to every process of the terminal: xvfb-run would die of it at
  # once, before it stops its X server and removes its temporary folder. It
  # ignores it (as does this script), and only the program takes it as usual,
  # after which xvfb-run ends as it does when the program exits.
  trap '' INT
  exec xvfb-run -a env --default-signal=INT "build/$program"
fi
exec "build/$program"
