#!/usr/bin/env bash
# Start-up figures of the client: the time from launch to the first window and the resident size
# at the start screen, on the offscreen platform (or QT_QPA_PLATFORM's, e.g. xcb under Xvfb),
# from an optimised build (build/release, made by scripts/run.sh or here). The launch stamp goes
# in DEDO_START_OLCUMU; bench_start measures the same beside a floor program. Runs the client N times (default 5) with a temporary home; the
# client reports and quits when DEDO_START_OLCUMU is set. Prints the median of each figure.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
if [ ! -x build/release/app/dedo101 ]; then
  source scripts/compiler_launcher.sh
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DDEDO_BUILD_TESTS=OFF -DDEDO_BUILD_BENCH=OFF "${launcher_args[@]}" >/dev/null
  cmake --build build/release --target dedo101 dedo_sayfa dedo_ortam >/dev/null
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
ms=(); kb=()
for _ in $(seq "$runs"); do
  line=$(HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
         QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" DEDO_START_OLCUMU="$EPOCHREALTIME" DEDO_ADDRESS_HOST=127.0.0.1 \
         build/release/app/dedo101 2>/dev/null | grep '^start:' | tail -1)
  ms+=("$(echo "$line" | sed -E 's/.*ms=([0-9]+).*/\1/')")
  kb+=("$(echo "$line" | sed -E 's/.*rss_kb=([0-9]+).*/\1/')")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "first window: $(median "${ms[@]}") ms (median of $runs)"
echo "resident at the start screen: $(( $(median "${kb[@]}") / 1024 )) MB (median of $runs)"
if ldd build/release/app/dedo101 | grep -q WebEngine; then
  echo "the program links the web engine at start"
else
  echo "the web engine is not linked at start (plugins/dedo_sayfa shows pages, started on first use)"
fi
if ldd build/release/app/dedo101 | grep -q Multimedia; then
  echo "the program links the media libraries at start"
else
  echo "the media libraries are not linked at start (plugins/libdedo_ortam.so plays sound and runs the camera, loaded on first use)"
fi
