#!/usr/bin/env bash
# Installs what QEX needs to build, run and test on a Debian machine.
set -euo pipefail
# fonts-dejavu-core brings DejaVu Sans Mono, the fixed-pitch face the windows
# draw their columns in first. openbox, x11-utils (xprop) and xdotool let the
# tests check what only a window manager shows (tests/qt/under_window_manager.sh);
# xclip puts text on the X server's clipboard as another program would.
# libxcb1-dev lets the chart change its owner on the X server while it stays on
# the screen. libutf8proc-dev brings the Unicode library that composes text and
# finds the characters a user sees in it. procps brings pgrep, which
# scripts/run.sh names for finding a program started under xvfb-run.
packages=(build-essential cmake ninja-build libgtest-dev libbenchmark-dev
          libutf8proc-dev qt6-base-dev libgl-dev libxcb1-dev xvfb xauth
          fonts-dejavu-core openbox x11-utils xdotool xclip procps)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # A first install takes minutes: say what is going on and let apt show its progress.
  echo "Installing ${missing[*]} ..." >&2
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
  echo "Installed." >&2
fi
