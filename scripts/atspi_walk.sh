#!/usr/bin/env bash
# Runs the client on a virtual display with the desktop's accessibility bus on and drives it
# from outside with scripts/atspi_walk.py, as a screen reader or a UI-automation tool would.
#   scripts/atspi_walk.sh [--online] [--wm] [--plants LIST] [path to the dedo101 executable]
# Offline it walks the start screen and the offline table; --online also starts the local
# service of the same build tree (tools/local_service/local_service beside app/), points the
# client at it and walks the login, the room with its public chat, a private panel, a table
# with its chat and the messenger. Either way it ends by closing the client through its window
# and fails when the client's exit status is not 0. --wm runs a window manager (openbox) on the
# display, as on a user's desktop. --plants runs the client's test mode that plants faults
# (DEDO_ERISIM_TUZAKLARI, app/ErisimTuzaklari.h): "bildirim" only adds a notice that comes and
# goes every 50 ms, which the walk must outlive; with any of the others the walk passes only when
# it finds every planted fault. Needs xvfb, dbus, at-spi2-core, python3-pyatspi,
# gir1.2-atspi-2.0 and, for --wm, openbox (scripts/deps.sh). Each run has its own display,
# session bus, accessibility bus and temporary home (removed afterwards), so runs may go side by
# side. Every address of the client points at the loopback interface.
set -euo pipefail
cd "$(dirname "$0")/.."
online=""
wm=""
exe=""
plants=""
while [ $# -gt 0 ]; do
  case "$1" in
    --online) online=--online ;;
    --wm) wm=1 ;;
    --plants) plants="${2:-}"; shift ;;
    -*) echo "usage: $0 [--online] [--wm] [--plants LIST] [dedo101 executable]" >&2; exit 2 ;;
    *) exe="$1" ;;
  esac
  shift
done
export DEDO_ERISIM_TUZAKLARI="$plants"
exe="${exe:-build/asan/app/dedo101}"
[ -x "$exe" ] || { echo "no client at $exe" >&2; exit 2; }
exe="$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")"
service="$(dirname "$exe")/../tools/local_service/local_service"
if [ -n "$online" ] && [ ! -x "$service" ]; then
  echo "no local service at $service (build the target local_service)" >&2
  exit 2
fi

home="$(mktemp -d /tmp/dedo-atspi.XXXXXX)"
keep_logs() {
  local rc=$?
  if [ $rc -ne 0 ]; then
    for f in "$home"/app.log "$home"/service.log "$home"/xvfb.log "$home"/wm.log; do
      [ -s "$f" ] && { echo "---- last lines of $(basename "$f")"; tail -40 "$f"; }
    done
  fi
  rm -rf "$home"
  exit $rc
}
trap keep_logs EXIT
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/.config"
export DEDO_DOCUMENTS_DIR="$home/Documents"
mkdir -p "$XDG_RUNTIME_DIR" "$DEDO_DOCUMENTS_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Nothing reaches past this machine: the addresses the service does not set stay on loopback.
export DEDO_REMOTE_SETTINGS_URL="http://127.0.0.1:9/zqmobil/mobilzqayarlar.htm"
export DEDO_WEB_HOST=127.0.0.1 DEDO_ADDRESS_HOST=127.0.0.1 DEDO_BACKUP_ADDRESS_HOST=127.0.0.1
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
# Under the thread sanitizer the client reads the suppressions the test executables read
# (tests/support/SanitizerOptions.cpp), so that a report wholly inside the system's libraries
# does not fail the walk; any report touching our code still does.
export TSAN_OPTIONS="${TSAN_OPTIONS:-suppressions=$PWD/tests/tsan.supp:ignore_noninstrumented_modules=1:second_deadlock_stack=1}"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=0
export QT_ACCESSIBILITY=1 QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox"

if [ -n "$online" ]; then
  # The local service prints the variables that point the client at it, then READY; it ends
  # when its input closes (at the end of this script).
  # DEDO_ATSPI_SERVICE_ARGS adds options of the service (--users 0: rooms without its scripted
  # users, so every step must bring what it waits for itself).
  # shellcheck disable=SC2086
  coproc SERVICE { exec "$service" --address-port 0 --quit-on-stdin-close --mail-dir "$home/mail" \
    ${DEDO_ATSPI_SERVICE_ARGS:-} 2>"$home/service.log"; }
  service_pid=$SERVICE_PID
  ready=""
  while IFS= read -r -t 120 line <&"${SERVICE[0]}"; do
    case "$line" in
      READY) ready=1; break ;;
      DEDO_*=*) export "${line?}" ;;
    esac
  done
  [ -n "$ready" ] || { echo "the local service did not start" >&2; exit 1; }
fi

rc=0
dbus-run-session -- bash -c '
  set -u
  # A display of its own. Its number is taken under a lock of ours (flock on a file per number,
  # held by this shell and by the Xvfb it starts, so until that server has ended): two walks
  # never pick one number, and a number passes to the next walk only once the server that had it
  # is gone, never while it is still closing. Xvfb writes the number to the descriptor once it
  # serves; one that cannot take the number (a server that is no walk holds it) ends at once,
  # and the next number is tried.
  display=""
  for n in $(seq 20 119); do
    exec 9>"/tmp/.dedo-display-$n.lock"
    flock -n 9 || { exec 9>&-; continue; }
    : >"$HOME/display"
    exec 3>"$HOME/display"
    Xvfb ":$n" -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp >"$HOME/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 600); do
      { [ -s "$HOME/display" ] || ! kill -0 $xvfb 2>/dev/null; } && break
      sleep 0.1
    done
    if [ "$(head -n1 "$HOME/display")" = "$n" ] && kill -0 $xvfb 2>/dev/null; then
      display=$n
      break
    fi
    kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null
    exec 9>&-
  done
  [ -n "$display" ] || { echo "Xvfb did not start"; cat "$HOME/xvfb.log"; exit 1; }
  export DISPLAY=":$display"
  if [ -n "$2" ]; then
    openbox --sm-disable >"$HOME/wm.log" 2>&1 9>&- &
    wm=$!
    timeout 60 /usr/bin/python3 scripts/atspi_walk.py --wait-wm 9>&- || { echo "the window manager did not start"; exit 1; }
  fi
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$HOME/atspi.log" 2>&1 9>&- &
  bus=$!
  "$0" >"$HOME/app.log" 2>&1 9>&- &
  app=$!
  rc=0
  timeout 1500 /usr/bin/python3 scripts/atspi_walk.py dedo101 --pid "$app" ${1:+"$1"} 9>&- || rc=$?
  # The walk closed the client through its window; it must end by itself, with status 0. A walk
  # that failed before it closed the window leaves the client running: it is stopped at once.
  end=$((SECONDS + 300))
  [ $rc -eq 0 ] || end=$SECONDS
  while kill -0 $app 2>/dev/null && [ $SECONDS -lt $end ]; do sleep 0.2; done
  if kill -0 $app 2>/dev/null; then
    [ $rc -ne 0 ] || echo "the client did not end after its window was closed"
    kill $app 2>/dev/null
    rc=1
  fi
  wait $app
  app_rc=$?
  echo "client exit status: $app_rc"
  [ $app_rc -eq 0 ] || rc=1
  [ -z "$2" ] || { kill $wm 2>/dev/null; wait $wm 2>/dev/null; }
  kill $bus 2>/dev/null; wait $bus 2>/dev/null
  # The display number is free again only once its server has ended (see above).
  kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null
  exit $rc
' "$exe" "$online" "$wm" || rc=$?

if [ -n "$online" ]; then
  service_in=${SERVICE[1]}
  exec {service_in}>&- 2>/dev/null || true
  wait "$service_pid" 2>/dev/null || true
fi
exit $rc
