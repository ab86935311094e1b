#!/usr/bin/env bash
# Set-up and entry point. Installs what is missing (Debian packages), then
# builds the program and its data files and starts the main window ("start"),
# or builds everything, tests and benchmarks included, and runs every test
# ("test"). Safe to run again: it installs and rebuilds only what is missing or
# changed.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libqt6svg6 xvfb xauth fonts-liberation
  zlib1g-dev clang libclang-rt-14-dev
  dict-freedict-fin-eng dict-freedict-eng-fin wordnet-base
  libvoikko1 python3-libvoikko voikko-fi
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi

BUILD=${QUORVA_BUILD_DIR:-build}
# The core is optimised with a profile of a training run (bench/profile_guided.cmake).
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVA_PROFILE_GUIDED=ON

# The first pass: the data files and the training run of the core built with
# counters; ninja counts its steps from 0, and then those of the second pass
# (the optimised program) from 0 again.
training_pass() {
  if ninja -C "$BUILD" -t targets all 2>/dev/null | grep -q '^profile_training:'; then
    cmake --build "$BUILD" --target profile_training
  fi
}

case "${1:-start}" in
  start)
    # Only the program and its data files; ninja counts the steps as it goes.
    echo "quorva: building in two passes (the core with counters and a training run, then the" \
         "optimised program); ninja counts the steps of each pass from 0" >&2
    training_pass
    cmake --build "$BUILD" --target quorva_program
    exec "$BUILD/bin/quorva" "${@:2}"
    ;;
  test)
    training_pass
    cmake --build "$BUILD"
    ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" --timeout 600
    ;;
  *)
    echo "usage: $0 start|test" >&2
    exit 2
    ;;
esac
