#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole test suite under CTest.
# DEDO_SANITIZE=thread runs the same suite under ThreadSanitizer in build/tsan; DEDO_BUILD_DIR
# names another build folder; CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL the jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
source scripts/compiler_launcher.sh
san="${DEDO_SANITIZE:-address}"
dir="build/${san:-plain}"
[ "$san" = address ] && dir=build/asan
[ "$san" = thread ] && dir=build/tsan
dir="${DEDO_BUILD_DIR:-$dir}"
# Line tables only (-g1): the sanitizers' reports keep file and line, and the build spends a
# quarter less time compiling and far less linking than with full debug information. The
# benchmarks are built too and each runs once at a minimal time as a CTest entry (label bench),
# so a benchmark that no longer builds, aborts or fails its own checks fails the suite; their
# figures are measured in release trees (scripts/bench.sh). The thread sanitizer's run leaves
# them out.
bench=ON
[ "$san" = thread ] && bench=OFF
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDEDO_SANITIZE="$san" \
      -DCMAKE_CXX_FLAGS="-O1" -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DDEDO_BUILD_BENCH="$bench" \
      "${launcher_args[@]}" ${DEDO_CMAKE_ARGS:-} >/dev/null
# Sources are globbed with CONFIGURE_DEPENDS: the build itself notices files that came or went.
cmake --build "$dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
cd "$dir"
# Two entries more than cores: the whole-program tests and the walks spend part of their time
# waiting on their service, display and bus, and every entry holds on a busy machine (on 2 cores
# the entries take about a quarter less time than with one per core). The longest entries carry a
# CTest cost, so a fresh tree starts them first.
ctest --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(( $(nproc) + 2 ))}" ${DEDO_CTEST_ARGS:-}
