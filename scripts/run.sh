#!/usr/bin/env bash
# Installs what is missing, builds the client and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DDEDO_BUILD_TESTS=OFF -DDEDO_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target dedo101
exec build/release/app/dedo101 "$@"
