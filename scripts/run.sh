#!/usr/bin/env bash
# Sets up, builds and starts QEX. Pass qex425 or qex330 to start an older edition.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
program="${1:-qex}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting QEX inside a virtual X server (xvfb-run)." >&2
  echo "Use a desktop session or ssh -X to see its windows." >&2
  exec xvfb-run -a "build/$program"
fi
exec "build/$program"
