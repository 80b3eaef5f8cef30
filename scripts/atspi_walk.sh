#!/usr/bin/env bash
# Runs the client on a virtual display with the desktop's accessibility bus on and drives it
# from outside with scripts/atspi_walk.py. Needs the Debian packages xvfb, dbus, at-spi2-core,
# python3-pyatspi and gir1.2-atspi-2.0. Every service address of the client points at the
# loopback interface, and the settings live in a temporary home that is removed afterwards.
#   scripts/atspi_walk.sh [path to the dedo101 executable]
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build/asan/app/dedo101}"
home="$(mktemp -d /tmp/dedo-atspi.XXXXXX)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/.config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export DEDO_REMOTE_SETTINGS_URL="http://127.0.0.1:9/zqmobil/mobilzqayarlar.htm"
export DEDO_WEB_HOST=127.0.0.1 DEDO_ADDRESS_HOST=127.0.0.1 DEDO_BACKUP_ADDRESS_HOST=127.0.0.1
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=0
export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox"

dbus-run-session -- bash -c '
  set -u
  display=:$((90 + RANDOM % 9))
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$HOME/xvfb.log" 2>&1 &
  xvfb=$!
  export DISPLAY="$display"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$HOME/atspi.log" 2>&1 &
  bus=$!
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  "$0" >"$HOME/app.log" 2>&1 &
  app=$!
  rc=0
  timeout 120 /usr/bin/python3 scripts/atspi_walk.py dedo101 || rc=$?
  kill $app 2>/dev/null; wait $app 2>/dev/null
  kill $bus $xvfb 2>/dev/null
  [ $rc -eq 0 ] || tail -20 "$HOME/app.log"
  exit $rc
' "$exe"
