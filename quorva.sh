#!/usr/bin/env bash
# Set-up and entry point. Installs what is missing (Debian packages), builds the
# program and its data files, then starts the main window ("start") or runs
# every test ("test"). Safe to run again: it installs and rebuilds only what is
# missing or changed.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins xvfb xauth fonts-liberation
  zlib1g-dev clang libclang-rt-14-dev
  dict-freedict-fin-eng dict-freedict-eng-fin wordnet-base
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
if [ "${QUORVA_PGO:-1}" = 0 ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVA_PROFILE=
else
  # Profile-guided build: a counting build of the program (in $BUILD/train)
  # translates the development sets both ways, and the real build is compiled
  # from the counts. The data files come first, from the real build, as the
  # training run reads them. The training runs again whenever the counting
  # program has changed.
  PROFILE="$(realpath -m "$BUILD")/profile"
  TRAIN="$BUILD/train"
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUORVA_PROFILE=use -DQUORVA_PROFILE_DIR="$PROFILE"
  cmake --build "$BUILD" --target dictionary_files quorva_mph
  cmake -S . -B "$TRAIN" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUORVA_PROFILE=generate -DQUORVA_PROFILE_DIR="$PROFILE"
  cmake --build "$TRAIN" --target quorva
  if [ ! -f "$PROFILE/trained" ] || [ "$TRAIN/bin/quorva" -nt "$PROFILE/trained" ]; then
    rm -rf "$PROFILE"
    mkdir -p "$PROFILE"
    for file in "$BUILD"/bin/*; do
      [ "$(basename "$file")" = quorva ] || ln -sf "$(realpath "$file")" "$TRAIN/bin/"
    done
    cut -f1 bench/quality/fi-en.tsv | "$TRAIN/bin/quorva" --headless > /dev/null
    cut -f1 bench/quality/en-fi.tsv | "$TRAIN/bin/quorva" --headless --en-fi > /dev/null
    touch "$PROFILE/trained"
  fi
fi
cmake --build "$BUILD"

case "${1:-start}" in
  start)
    exec "$BUILD/bin/quorva" "${@:2}"
    ;;
  test)
    ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" --timeout 600
    ;;
  *)
    echo "usage: $0 start|test" >&2
    exit 2
    ;;
esac
