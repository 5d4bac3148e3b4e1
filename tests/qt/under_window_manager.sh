#!/usr/bin/env bash
# Runs the Qt tests that need a window manager (UnderWindowManager.*) on a
# virtual X server of their own with openbox, both ended when the tests end.
# Skipped (exit 77) on a machine without Xvfb, openbox, xprop, xdotool or xclip.
set -u
tests="$1"
for tool in Xvfb openbox xprop xdotool xclip; do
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
# A display of its own, at a number picked at random: servers that pick the
# lowest free number themselves, started and ended at once by tests beside
# this one, can remove one another's sockets in /tmp/.X11-unix and leave a
# client talking to another test's server. The server writes the number once
# it accepts clients, or ends when the number is taken.
for _ in $(seq 20); do
  : >"$dir/display"
  Xvfb ":$((100 + RANDOM % 9000))" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb=$!
  for _ in $(seq 300); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$dir/display" ] && break
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=""
done
if [ ! -s "$dir/display" ]; then
  echo "Xvfb did not start:"
  cat "$dir/xvfb.log"
  exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$dir/display")"
# Each wait below is a bounded poll of the server's or the window manager's
# state; none runs a check again. A failure says what the test program,
# openbox and the server reported.
report() {
  echo "$1 (display $DISPLAY)"
  [ -s "$dir/out.log" ] && cat "$dir/out.log"
  echo "openbox said:"
  cat "$dir/openbox.log"
  echo "Xvfb said:"
  cat "$dir/xvfb.log"
}
# The window manager is running when it has run its start-up command, which
# it does once it has finished starting: its check window on the root window
# comes earlier, and a window mapped between the two can be left unmanaged
# for good. On a busy machine openbox now and then fails to connect to the
# new server at all and ends at once; then it is started again, a few times
# at most.
running=0
for _ in $(seq 3); do
  rm -f "$dir/wm-ready"
  openbox --sm-disable --startup "touch $dir/wm-ready" >"$dir/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 600); do
    if [ -e "$dir/wm-ready" ]; then
      running=1
      break
    fi
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.05
  done
  [ "$running" -eq 1 ] && break
  kill "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
  wm=""
done
if [ "$running" -ne 1 ]; then
  report "openbox did not start"
  exit 1
fi
# Leaks of the X libraries are not the program's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir" "$tests" --gtest_filter='UnderWindowManager.*' \
  >"$dir/out.log" 2>&1
status=$?
# Here the tests must run, not skip themselves.
if grep -q "SKIPPED\|0 tests from 0 test" "$dir/out.log"; then
  report "The tests did not run under the window manager"
  exit 1
fi
if [ "$status" -ne 0 ]; then
  report "The test program failed with exit status $status"
  exit "$status"
fi
cat "$dir/out.log"
