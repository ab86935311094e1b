#!/usr/bin/env bash
# A short bounded fuzz run of the Translate command (both directions).
#   run_fuzz.sh <source folder> <build folder> [seconds]
# Builds the fuzz target with clang (libFuzzer, address and undefined-behaviour
# sanitizers) in <build folder>, runs the saved regression inputs once, then
# fuzzes for the given time (30 s by default). An input that crashes, or runs
# longer than 10 s, is saved in <build folder>/artifacts and fails the run;
# copy it into tests/fuzz/regressions/ so it becomes a test.
# Exits 77 (skipped) when clang with libFuzzer is not installed.
set -euo pipefail
SRC=$1
BUILD=$2
SECONDS_TO_RUN=${3:-30}

mkdir -p "$BUILD"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not installed: fuzz run skipped"
  exit 77
fi
probe="$BUILD/libfuzzer_probe.cpp"
printf '#include <cstdint>\n#include <cstddef>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' >"$probe"
if ! clang++ -fsanitize=fuzzer "$probe" -o "$BUILD/libfuzzer_probe" >/dev/null 2>&1; then
  echo "libFuzzer (libclang-rt-14-dev) not installed: fuzz run skipped"
  exit 77
fi
cmake -S "$SRC/tests/fuzz/fuzzer" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Fuzz >/dev/null
# Two jobs: the run shares the machine with the rest of the test command.
if ! cmake --build "$BUILD" -j "${FUZZ_BUILD_JOBS:-2}" >"$BUILD/build.log" 2>&1; then
  grep -E "error|FAILED" "$BUILD/build.log" | head -40
  exit 1
fi

export ASAN_OPTIONS=detect_leaks=0
mkdir -p "$BUILD/artifacts" "$BUILD/corpus"
shopt -s nullglob
regressions=("$SRC"/tests/fuzz/regressions/*)
if ((${#regressions[@]})); then
  "$BUILD/fuzz_translate" -timeout=10 "${regressions[@]}"
fi
"$BUILD/fuzz_translate" "$BUILD/corpus" "$SRC/tests/fuzz/corpus" \
  -max_total_time="$SECONDS_TO_RUN" -timeout=10 -max_len=4096 -rss_limit_mb=1024 \
  -artifact_prefix="$BUILD/artifacts/" -print_final_stats=1
