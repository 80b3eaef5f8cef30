#!/usr/bin/env bash
# Builds the benchmarks optimised into build/bench and runs the one named (e.g. bench_protocol),
# passing the remaining arguments to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
source scripts/compiler_launcher.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DDEDO_BUILD_TESTS=ON "${launcher_args[@]}" >/dev/null
name="$1"; shift
# Sources are globbed: make moc look at the file list again after files came or went.
find build/bench -path "*_autogen/timestamp" -delete 2>/dev/null || true
cmake --build build/bench --target "$name"
exe=$(find build/bench -type f -name "$name" -perm -u+x | head -n1)
QT_QPA_PLATFORM=offscreen "$exe" "$@"
