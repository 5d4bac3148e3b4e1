#!/usr/bin/env bash
# Draws the pictures of the README (docs/images/*.png) from the program itself,
# without a screen: the main window after Sample Data Set #1, the full results
# window and a histogram. Run it again when the windows change.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh qex-screenshots
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ] || [ ! -O "$XDG_RUNTIME_DIR" ]; then
  XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/qex-runtime-$(id -u)"
  export XDG_RUNTIME_DIR
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
fi
QT_QPA_PLATFORM=offscreen build/qex-screenshots docs/images
