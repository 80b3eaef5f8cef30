#!/usr/bin/env bash
# Runs the client on a virtual display with the desktop's accessibility bus on and drives it
# from outside with scripts/atspi_walk.py, as a screen reader or a UI-automation tool would.
#   scripts/atspi_walk.sh [--online] [path to the dedo101 executable]
# Offline it walks the start screen and the offline table; --online also starts the local
# service of the same build tree (tools/local_service/local_service beside app/), points the
# client at it and walks the login, the room, a private panel, a table with its chat and the
# messenger. Either way it ends by closing the client through its window and fails when the
# client's exit status is not 0. Needs xvfb, dbus, at-spi2-core, python3-pyatspi and
# gir1.2-atspi-2.0 (scripts/deps.sh). Each run has its own display, session bus, accessibility
# bus and temporary home (removed afterwards), so runs may go side by side. Every address of
# the client points at the loopback interface.
set -euo pipefail
cd "$(dirname "$0")/.."
online=""
exe=""
for a in "$@"; do
  case "$a" in
    --online) online=--online ;;
    -*) echo "usage: $0 [--online] [dedo101 executable]" >&2; exit 2 ;;
    *) exe="$a" ;;
  esac
done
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
    for f in "$home"/app.log "$home"/service.log; do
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
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=0
export QT_ACCESSIBILITY=1 QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox"

if [ -n "$online" ]; then
  # The local service prints the variables that point the client at it, then READY; it ends
  # when its input closes (at the end of this script).
  coproc SERVICE { exec "$service" --address-port 0 --quit-on-stdin-close --mail-dir "$home/mail" 2>"$home/service.log"; }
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
  # A display of its own: Xvfb picks a free number and writes it to the descriptor.
  exec 3>"$HOME/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$HOME/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 600); do [ -s "$HOME/display" ] && break; sleep 0.1; done
  exec 3>&-
  display="$(head -n1 "$HOME/display")"
  [ -n "$display" ] || { echo "Xvfb did not start"; cat "$HOME/xvfb.log"; exit 1; }
  export DISPLAY=":$display"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$HOME/atspi.log" 2>&1 &
  bus=$!
  "$0" >"$HOME/app.log" 2>&1 &
  app=$!
  rc=0
  timeout 1500 /usr/bin/python3 scripts/atspi_walk.py dedo101 --pid "$app" ${1:+"$1"} || rc=$?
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
  kill $bus $xvfb 2>/dev/null
  exit $rc
' "$exe" "$online" || rc=$?

if [ -n "$online" ]; then
  service_in=${SERVICE[1]}
  exec {service_in}>&- 2>/dev/null || true
  wait "$service_pid" 2>/dev/null || true
fi
exit $rc
