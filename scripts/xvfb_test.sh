#!/usr/bin/env bash
# Runs a test executable on a virtual X display of its own, with Qt's xcb platform, for the tests
# that must read what the X server really shows (the offscreen platform has no server to ask):
#   scripts/xvfb_test.sh <test executable> [its arguments...]
# The display's number is taken under the same per-number locks as the accessibility walk
# (scripts/atspi_walk.sh): runs of both go side by side, never on one number, and a number passes
# on only once the server that had it has ended. Xvfb tells its number through a pipe once it
# serves; one that cannot take the number ends, the pipe closes, and the next number is tried.
# The run has a temporary home of its own (removed afterwards); the executable's exit status is
# the script's. Needs xvfb (scripts/deps.sh).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 <test executable> [arguments...]" >&2; exit 2; }
exe="$1"
shift
[ -x "$exe" ] || { echo "no executable at $exe" >&2; exit 2; }

home="$(mktemp -d /tmp/dedo-xvfb.XXXXXX)"
xvfb=""
ende() {
  local rc=$?
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  [ $rc -eq 0 ] || { [ -s "$home/xvfb.log" ] && { echo "---- last lines of xvfb.log"; tail -20 "$home/xvfb.log"; }; }
  rm -rf "$home"
  exit $rc
}
trap ende EXIT

display=""
for n in $(seq 20 119); do
  exec 9>"/tmp/.dedo-display-$n.lock"
  flock -n 9 || { exec 9>&-; continue; }
  rm -f "$home/display"
  mkfifo "$home/display"
  Xvfb ":$n" -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp 3>"$home/display" >"$home/xvfb.log" 2>&1 &
  xvfb=$!
  got=""
  read -r -t 120 got <"$home/display" || true
  if [ "$got" = "$n" ] && kill -0 "$xvfb" 2>/dev/null; then
    display=$n
    break
  fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
  exec 9>&-
done
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
# The X keyboard library reads its names with strndup up to a length, past which a name need not
# end: the address sanitizer's strict string checks (the tests' default) take that for an
# overflow inside the platform's library as the platform starts. Everything else stays as the
# tests' defaults (tests/support/SanitizerOptions.cpp) set it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/.config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
rc=0
"$exe" "$@" 9>&- || rc=$?
exit $rc
