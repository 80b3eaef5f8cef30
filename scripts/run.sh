#!/usr/bin/env bash
# Installs what is missing, builds the client and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DDEDO_BUILD_TESTS=OFF -DDEDO_BUILD_BENCH=OFF >/dev/null
# Sources are globbed: make moc look at the file list again after files came or went.
find build/release -path "*_autogen/timestamp" -delete 2>/dev/null || true
cmake --build build/release --target dedo101
exec build/release/app/dedo101 "$@"
