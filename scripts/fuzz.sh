#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build/fuzz (fuzz_<name> executables).
# Run one with e.g.: build/fuzz/fuzz/fuzz_wire -max_total_time=60
set -euo pipefail
cd "$(dirname "$0")/.."
DEDO_WITH_FUZZ=1 scripts/deps.sh
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DDEDO_BUILD_FUZZ=ON -DDEDO_BUILD_TESTS=ON -DDEDO_BUILD_BENCH=OFF >/dev/null
targets=$(cmake --build build/fuzz --target help | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\):.*/\1/p')
cmake --build build/fuzz --target ${targets}
