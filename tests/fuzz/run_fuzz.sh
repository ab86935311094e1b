#!/usr/bin/env bash
# A short bounded fuzz run (libFuzzer, address and undefined-behaviour
# sanitizers), built with clang in <build folder>:
#   run_fuzz.sh [--prebuilt] <source folder> <build folder> [seconds] [built data folder]
# With --prebuilt the targets must already be built there (the main build
# builds them into <build>/fuzz), so the run's time is fuzzing only; without
# it they are built first. Four targets, each first replaying its saved
# regression inputs and then fuzzing for the given time (30 s by default):
#   fuzz_translate             text through the Translate command, one
#                              direction per input (by the parity of its
#                              bytes), over the small fixture dictionary
#   fuzz_translate_built_data  the same over the real data files of a build
#                              (skipped when no built data folder is given)
#   fuzz_data_file             one data file of the fixture dictionary
#                              replaced by the input
#   fuzz_user_database         the input as the user databases beside the
#                              fixture dictionary, one direction per input;
#                              a brace of the file in a
#                              translation counts as a crash
# An input that crashes, or runs longer than 10 s, is saved in
# <build folder>/artifacts/<target>/ and fails the run; copy it into
# tests/fuzz/regressions/ (text), tests/fuzz/regressions/data_files/ (a
# data file) or tests/fuzz/regressions/user_databases/ so it becomes a test.
# Exits 77 (skipped) when clang with libFuzzer is not installed.
set -euo pipefail
PREBUILT=0
if [[ ${1:-} == --prebuilt ]]; then
  PREBUILT=1
  shift
fi
SRC=$1
BUILD=$2
SECONDS_TO_RUN=${3:-30}
DATA_FOLDER=${4:-}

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
TARGETS=(fuzz_translate fuzz_translate_built_data fuzz_data_file fuzz_user_database)
if ((PREBUILT)); then
  for target in "${TARGETS[@]}"; do
    if [[ ! -x $BUILD/$target ]]; then
      echo "$BUILD/$target is not built: build the program (cmake --build) first"
      exit 1
    fi
  done
else
  cmake -S "$SRC/tests/fuzz/fuzzer" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Fuzz >/dev/null
  if ! cmake --build "$BUILD" -j "${FUZZ_BUILD_JOBS:-$(nproc)}" >"$BUILD/build.log" 2>&1; then
    grep -E "error|FAILED" "$BUILD/build.log" | head -40
    exit 1
  fi
fi

# A small quarantine of freed memory: the default 256 MB made every input
# fault fresh pages in (a third of the run's time); 16 MB still holds the
# blocks one translation frees, so a use after free is caught.
export ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=16
shopt -s nullglob

# run_target <target> <longest input> <regressions folder> <seed folder or ""> [environment...]
run_target() {
  local target=$1 max_len=$2 regressions_folder=$3 seeds=$4
  shift 4
  local artifacts="$BUILD/artifacts/$target" corpus="$BUILD/corpus/$target"
  mkdir -p "$artifacts" "$corpus"
  local saved=("$regressions_folder"/*)
  local files=()
  for f in "${saved[@]}"; do [[ -f $f ]] && files+=("$f"); done
  if ((${#files[@]})); then
    env "$@" "$BUILD/$target" -timeout=10 "${files[@]}"
  fi
  # Every input costs a translation in both directions, a few milliseconds a
  # word under the sanitizers, so the run's settings keep the fuzzer's own
  # work per input small: the plain power schedule (the entropic one spent
  # two thirds of the time ranking tens of thousands of coverage features),
  # no leak check after each input (the program keeps its tables on purpose)
  # and no symbolising of every newly reached function. Inputs start short
  # and may grow to a few sentences; the dictionary splices in real words.
  env "$@" "$BUILD/$target" "$corpus" ${seeds:+"$seeds"} \
    -max_total_time="$SECONDS_TO_RUN" -timeout=10 -max_len="$max_len" \
    -entropic=0 -detect_leaks=0 -print_funcs=0 \
    -dict="$SRC/tests/fuzz/words.dict" -rss_limit_mb=1024 \
    -artifact_prefix="$artifacts/" -print_final_stats=1
}

run_target fuzz_translate 256 "$SRC/tests/fuzz/regressions" "$SRC/tests/fuzz/corpus"
if [[ -n $DATA_FOLDER && -f $DATA_FOLDER/Finnish.db ]]; then
  run_target fuzz_translate_built_data 256 "$SRC/tests/fuzz/regressions" "$SRC/tests/fuzz/corpus" \
    QUORVA_FUZZ_DATA_FOLDER="$DATA_FOLDER"
else
  echo "no built data files given: the run over the real data is skipped"
fi
run_target fuzz_data_file 4096 "$SRC/tests/fuzz/regressions/data_files" ""
run_target fuzz_user_database 1024 "$SRC/tests/fuzz/regressions/user_databases" "$SRC/tests/fuzz/corpus_user_databases"
