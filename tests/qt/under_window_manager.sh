#!/usr/bin/env bash
# Runs the Qt tests that need a window manager (UnderWindowManager.*) on a
# virtual X server of their own with openbox, both ended when the tests end.
# Skipped (exit 77) on a machine without Xvfb, openbox, xprop or xdotool.
set -u
tests="$1"
for tool in Xvfb openbox xprop xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done
dir="$(mktemp -d)"
chmod 700 "$dir"
xvfb=""
wm=""
finish() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap finish EXIT
# The server picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 300); do
  [ -s "$dir/display" ] && break
  sleep 0.05
done
if [ ! -s "$dir/display" ]; then
  echo "Xvfb did not start:"
  cat "$dir/xvfb.log"
  exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$dir/display")"
openbox --sm-disable >"$dir/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.05
done
# Leaks of the X libraries are not the program's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# A window manager answers in its own time: on a machine busy with other
# tests a restack can come too late for a run, so a failed run is tried once
# more; a fault of the program fails both.
for attempt in 1 2; do
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir" "$tests" --gtest_filter='UnderWindowManager.*' \
    >"$dir/out.log" 2>&1
  status=$?
  echo "attempt $attempt: test program exit status $status"
  cat "$dir/out.log"
  # Here the tests must run, not skip themselves.
  if grep -q "SKIPPED\|0 tests from 0 test" "$dir/out.log"; then
    echo "The tests did not run under the window manager (display $DISPLAY); openbox said:"
    cat "$dir/openbox.log"
    exit 1
  fi
  [ "$status" -eq 0 ] && break
done
exit "$status"
