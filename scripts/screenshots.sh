#!/usr/bin/env bash
# Draws the pictures of the README (docs/images/*.png) from the program itself,
# without a screen: the main window after Sample Data Set #1, the full results
# window and a histogram. Run it again when the windows change.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh qex-screenshots
. scripts/qt-runtime-dir.sh
QT_QPA_PLATFORM=offscreen build/qex-screenshots docs/images
