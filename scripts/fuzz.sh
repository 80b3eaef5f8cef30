#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/<name>/, one executable fuzz_<name> each) with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer into build/fuzz, then gives each target built its
# seeded run (every seed once, CTest entries fuzz_seeds_<name>): the script fails when one of them
# exits with any status but 0. It installs clang and the fuzzer's runtime first when they are
# missing, and compiles through ccache when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<'USAGE'
Usage: scripts/fuzz.sh [-j N | --jobs N] [--no-seeds] [TARGET...]

Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) into
build/fuzz/fuzz/: every fuzz_<name> target, or only the TARGETs named (e.g. fuzz_ini). Installs
clang and libFuzzer's runtime first when they are missing (scripts/deps.sh) and compiles through
ccache when it is installed. Then runs each target built over its seed corpus once (-runs=0, the
CTest entry fuzz_seeds_<name>); any exit status but 0 (a crash, a sanitizer's report, a leak at
exit) fails the script.

  -j N, --jobs N   parallel compile jobs (default: CMAKE_BUILD_PARALLEL_LEVEL, else all cores)
  --no-seeds       build only, without the seeded runs
  -h, --help       this text

Then run a target on a copy of its seed corpus, e.g.:
  mkdir -p /tmp/c && cp fuzz/ini/corpus/* /tmp/c/
  build/fuzz/fuzz/fuzz_ini -max_total_time=600 /tmp/c
USAGE
}

jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
wanted=()
seeds=1
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    -j|--jobs)
      [ $# -ge 2 ] || { usage >&2; exit 2; }
      jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    --no-seeds) seeds=0; shift ;;
    --jobs=*) jobs="${1#--jobs=}"; shift ;;
    -*) echo "Unknown option: $1" >&2; usage >&2; exit 2 ;;
    *) wanted+=("$1"); shift ;;
  esac
done
case "$jobs" in
  ''|*[!0-9]*|0) echo "The job count must be a positive number: $jobs" >&2; exit 2 ;;
esac

DEDO_WITH_FUZZ=1 scripts/deps.sh
source scripts/compiler_launcher.sh
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DDEDO_BUILD_FUZZ=ON -DDEDO_BUILD_TESTS=ON -DDEDO_BUILD_BENCH=OFF "${launcher_args[@]}" >/dev/null
if [ ${#wanted[@]} -eq 0 ]; then
  mapfile -t wanted < <(cmake --build build/fuzz --target help | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\):.*/\1/p')
fi
cmake --build build/fuzz -j "$jobs" --target "${wanted[@]}"
[ "$seeds" = 1 ] || exit 0
# The seeded run of each target built: fuzz_<name> -> the CTest entry fuzz_seeds_<name>.
names=()
for t in "${wanted[@]}"; do names+=("${t#fuzz_}"); done
regex="^fuzz_seeds_($(IFS='|'; echo "${names[*]}"))\$"
(cd build/fuzz && ctest -R "$regex" -j "$jobs" --output-on-failure --no-tests=error)
