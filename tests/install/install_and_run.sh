#!/usr/bin/env bash
# The install step and an installed copy at work: install into a temporary
# prefix, check what lands where, then run the program from there with a
# user's folder of its own (XDG_DATA_HOME): it translates, takes over an old
# user database found beside it, saves a word pair through its window into the
# user's folder and translates with it, and writes nothing into the install.
#   install_and_run.sh <build folder> <offscreen screen description>
set -uo pipefail
BUILD=$1
SCREEN=$2
FAILED=0
WORK=$(mktemp -d)
trap 'chmod -R u+w "$WORK" 2>/dev/null; rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*"
  FAILED=1
}

PREFIX=$WORK/prefix
export XDG_DATA_HOME=$WORK/xdg
if ! cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1; then
  cat "$WORK/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

for file in bin/quorva bin/quorva-window share/quorva/Finnish.db share/quorva/English.db share/quorva/English.wds \
  share/quorva/finnish.wds share/quorva/Quorva.mph share/quorva/Finnish.idx share/quorva/English.idx \
  share/quorva/Quorva.sums share/applications/quorva.desktop \
  share/icons/hicolor/scalable/apps/quorva.svg; do
  [[ -s $PREFIX/$file ]] || fail "the install has no $file"
done
[[ -x $PREFIX/bin/quorva && -x $PREFIX/bin/quorva-window ]] || fail "the installed program is not executable"
[[ ! -e $PREFIX/share/quorva/quorva-window ]] || fail "the window program is among the data files"
desktop=$PREFIX/share/applications/quorva.desktop
grep -qx "Exec=\"$PREFIX/bin/quorva\"" "$desktop" || fail "the desktop entry does not start the installed program: $(grep Exec "$desktop")"
grep -qx "Icon=quorva" "$desktop" || fail "the desktop entry names no icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
icon=$PREFIX/share/icons/hicolor/scalable/apps/quorva.svg
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$icon" && grep -q '</svg>' "$icon" || fail "the icon is not an SVG document"

# A database that an earlier version kept beside the program.
printf 'zyxhouse{1}zyxtalo\r\n' >"$PREFIX/share/quorva/English.oma"
chmod -R a-w "$PREFIX/bin"

run() { env -u DISPLAY -u WAYLAND_DISPLAY "$PREFIX/bin/quorva" "$@"; }

out=$(printf 'Talo on suuri.\n' | run --headless 2>"$WORK/err")
[[ $out == "The house is big"* ]] || fail "the installed program translates: '$out' $(cat "$WORK/err")"
[[ -s $XDG_DATA_HOME/quorva/English.oma ]] || fail "the old database was not taken over: $(cat "$WORK/err")"
[[ ! -e $PREFIX/share/quorva/English.oma ]] || fail "the old database is still beside the program"
grep -q "took over" "$WORK/err" || fail "the take-over is not reported"
out=$(printf 'The zyxhouse is big.\n' | run --headless --en-fi 2>"$WORK/err")
grep -qi "zyxtalo" <<<"$out" || fail "the taken-over database is not used: '$out'"
printf 'Talo on suuri.\n' | run --headless >/dev/null 2>"$WORK/err"
! grep -q "took over" "$WORK/err" || fail "the take-over happens again"

# The window of the installed copy, with the install read-only: a word pair
# saved through the user-databases window goes to the user's folder.
chmod -R a-w "$PREFIX"
QT_QPA_PLATFORM="offscreen:configfile=$SCREEN" "$PREFIX/bin/quorva" --self-test >"$WORK/self-test.log" 2>&1 ||
  fail "the installed program's self-test: $(grep -v '^ok' "$WORK/self-test.log" | head -20)"
grep -q "kvorvatti" "$XDG_DATA_HOME/quorva/Finnish.oma" 2>/dev/null || fail "the saved entry is not in the user's folder"
[[ -z $(find "$PREFIX" -iname '*.oma*') ]] || fail "a user database was written into the install"
out=$(printf 'Kvorvatti on suuri.\n' | run --headless 2>&1)
grep -qi "quorvatest" <<<"$out" || fail "the installed program does not translate with the saved entry: '$out'"

exit $FAILED
