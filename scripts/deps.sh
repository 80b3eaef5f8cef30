#!/usr/bin/env bash
# Installs what the build needs on Debian 12, only what is missing: each package is asked of
# dpkg by its real name (never a virtual one, which dpkg never reports as installed), and the
# package manager runs only when one is missing. `scripts/deps.sh --check` only reports: it
# exits 1 and names the missing packages.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config lld
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev qt6-webengine-dev
  qtkeychain-qt6-dev libgl-dev
  libssl-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  # The uncalled-function check: libclang's Python bindings, the library they load
  # (libclang-14.so) and clang's own headers (stddef.h and the like).
  python3 python3-clang-14 libclang-14-dev libclang1-14 libclang-common-14-dev
  # The accessibility walk (scripts/atspi_walk.sh): a virtual display, a session bus, the
  # desktop's accessibility bus and its Python client; the walk closes the client's window
  # through libX11 and presses keys through libXtst; one of its runs goes under a window
  # manager (openbox), as on a desktop.
  xvfb dbus dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 libx11-6 libxtst6 openbox
  # The screen tests (scripts/xvfb_test.sh) read the X screen over a connection of their own.
  libxcb1-dev
)
# libFuzzer's runtime is only recommended by clang, and recommendations are not installed.
if [ "${DEDO_WITH_FUZZ:-0}" = 1 ]; then PACKAGES+=(clang libclang-rt-14-dev); fi

# One question to dpkg for all of them (a start of the program waits for it).
installed=" $(dpkg-query -W -f='${Package}:${Status}\n' "${PACKAGES[@]}" 2>/dev/null |
             sed -n 's/^\([^:]*\):install ok installed$/\1/p' | tr '\n' ' ' || true) "
missing=()
for p in "${PACKAGES[@]}"; do
  case "$installed" in
    *" $p "*) ;;
    *) missing+=("$p") ;;
  esac
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "${1:-}" = --check ]; then
  echo "Missing: ${missing[*]}"
  exit 1
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
