#!/usr/bin/env bash
# Installs what QEX needs to build, run and test on a Debian machine.
set -euo pipefail
packages=(build-essential cmake ninja-build libgtest-dev libbenchmark-dev
          qt6-base-dev libgl-dev xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
