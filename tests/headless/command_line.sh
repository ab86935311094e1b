#!/usr/bin/env bash
# The program's command line and its headless mode on bad input: what a user
# sees on standard output and standard error, and the exit code.
#   command_line.sh <quorva executable>
set -uo pipefail
QUORVA=$1
FAILED=0
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*"
  FAILED=1
}

# expect <name> <expected exit code> <pattern on stdout+stderr or ""> -- command...
expect() {
  local name=$1 code=$2 pattern=$3
  shift 4
  local out rc
  out=$("$@" 2>&1)
  rc=$?
  [[ $rc == "$code" ]] || fail "$name: exit code $rc, expected $code; output: ${out:0:300}"
  if [[ -n $pattern ]] && ! grep -qE -- "$pattern" <<<"$out"; then
    fail "$name: output does not match /$pattern/: ${out:0:300}"
  fi
}

headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$QUORVA" "$@"; }

expect "help" 0 "--headless.*" -- headless --help
expect "help names the direction" 0 "--en-fi" -- headless --help
expect "version" 0 "^quorva [0-9]+\.[0-9]+" -- headless --version
expect "unknown option" 2 "unknown option '--frobnicate'" -- headless --frobnicate
# An unknown option is an error wherever it stands, after --version or --help too.
expect "unknown option after --version" 2 "unknown option '--bogus'" -- headless --version --bogus
expect "unknown option after --help" 2 "unknown option '--bogus'" -- headless --help --bogus
expect "window without a display" 1 "--headless" -- headless
# A leftover variable that names a display with nothing behind it.
expect "window with a leftover Wayland display" 1 "--headless" -- \
  env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=quorva-no-such-display "$QUORVA"
expect "window on a platform that cannot start" 1 "--headless" -- \
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$QUORVA"

# Without its data files the program names them and says how to get them back.
mkdir -p "$WORK/no-data"
cp "$QUORVA" "$WORK/no-data/"
expect "missing data files say how to get them back" 1 "quorva.sh start.*install" -- \
  sh -c "printf 'Talo.\n' | env -u DISPLAY -u WAYLAND_DISPLAY '$WORK/no-data/quorva' --headless"

# One output line for every input line, also where a sentence used to come
# out empty.
input=$'Hän lähti. ...ja sitten tuli talo.\n...Talo on iso.\nMinä a.\n\nTalo on a.\n'
lines_in=$(printf '%s' "$input" | wc -l)
out=$(printf '%s' "$input" | headless --headless)
lines_out=$(printf '%s\n' "$out" | wc -l)
[[ $lines_in == "$lines_out" ]] || fail "line count: $lines_in in, $lines_out out: $out"
grep -qiE "house|talo" <<<"$(sed -n 2p <<<"$out")" || fail "a sentence led by dots came out empty: $out"
[[ -n $(sed -n 3p <<<"$out") ]] || fail "a sentence ending in a lone 'a' came out empty: $out"

# A sentence longer than the slots of one sentence loses no word.
words=$(python3 -c "print(' '.join(['talo']*3000)+'.')" 2>/dev/null || printf 'talo %.0s' $(seq 3000))
count=$(printf '%s\n' "$words" | headless --headless | wc -w)
((count >= 3000)) || fail "a 3000-word sentence came out with $count words"

# Input that is not UTF-8 is read as Windows-1252, with a note.
out=$(printf 'P\xe4iv\xe4\n' | headless --headless 2>"$WORK/err")
grep -q "Windows-1252" "$WORK/err" || fail "no note on an input that is not UTF-8"
grep -q "ä" <<<"$out" || [[ $out != *$'\xef\xbf\xbd'* ]] || fail "Windows-1252 input gave replacement characters: $out"
# A stray byte inside a UTF-8 line is read as Windows-1252 on its own: the
# rest of its line stays UTF-8.
out=$(printf 'Jyv\xc3\xa4skyl\xc3\xa4 \xe2\x82 on iso.\n' | headless --headless 2>/dev/null)
grep -q "Jyväskylä" <<<"$out" || fail "UTF-8 words beside a stray byte on their line were misread: $out"
# A stretch of junk bytes, control characters among them, loses none of its
# characters.
out=$(printf 'tL\xd0\x8a\x1c\x27\x05\x04\x02\xb0\xe1\xec\n' | headless --headless 2>/dev/null)
for kept in "LЊ" "'" "°áì"; do
  grep -qF -- "$kept" <<<"$out" || fail "junk bytes lost '$kept': $out"
done
# The encoding is decided line by line: a stray byte leaves the UTF-8 lines
# around it as they are.
out=$(printf 'Jyväskylä on iso.\n\xff\nJyväskylä on iso.\n' | headless --headless 2>/dev/null)
for n in 1 3; do
  line=$(sed -n ${n}p <<<"$out")
  grep -q "Jyväskylä" <<<"$line" || fail "UTF-8 line $n beside a stray byte was misread: $out"
done

# Missing or damaged data files are named, with a non-zero exit: the files
# are checked against the manifest that the build wrote beside them.
bin=$(dirname "$QUORVA")
# A FIFO in a file's place is named at once, never waited on.
for damage in missing-Finnish.db missing-English.wds empty-Quorva.mph nobreaks-finnish.wds \
  half-Finnish.db tenth-English.wds lf-English.db lf-finnish.wds byte-Quorva.mph half-Quorva.mph \
  byte-English.wds missing-Quorva.sums missing-Finnish.idx byte-English.idx fifo-English.db fifo-finnish.wds; do
  folder="$WORK/$damage"
  mkdir -p "$folder"
  cp "$bin"/quorva "$bin"/*.db "$bin"/*.idx "$bin"/*.wds "$bin"/*.mph "$bin"/Quorva.sums "$folder"/
  kind=${damage%%-*}
  file=${damage#*-}
  size=$(stat -c %s "$bin/$file")
  case $kind in
    missing) rm "$folder/$file" ;;
    empty) : >"$folder/$file" ;;
    nobreaks) head -c 200000 "$bin/$file" | tr -d '\r\n' >"$folder/$file" ;;
    half) head -c $((size / 2)) "$bin/$file" >"$folder/$file" ;;
    tenth) head -c $((size / 10)) "$bin/$file" >"$folder/$file" ;;
    lf) tr -d '\r' <"$bin/$file" >"$folder/$file" ;;
    # One byte in the middle changed, the size kept.
    byte) printf '\x01' | dd of="$folder/$file" bs=1 seek=$((size / 2)) conv=notrunc status=none ;;
    fifo) rm "$folder/$file" && mkfifo "$folder/$file" ;;
  esac
  out=$(printf 'Talo on suuri.\n' | timeout 20 env -u DISPLAY "$folder/quorva" --headless 2>&1)
  rc=$?
  [[ $rc == 1 ]] || fail "$damage: exit code $rc, expected 1"
  grep -q "$file" <<<"$out" || fail "$damage: the message does not name $file: ${out:0:300}"
  [[ $kind == missing ]] || grep -q "damaged" <<<"$out" || fail "$damage: the message does not say damaged: ${out:0:300}"
  (( ${#out} < 2000 )) || fail "$damage: ${#out} characters of output"
done
# The files as the build wrote them pass, and say nothing more.
folder="$WORK/intact"
mkdir -p "$folder"
cp "$bin"/quorva "$bin"/*.db "$bin"/*.idx "$bin"/*.tbl "$bin"/*.wds "$bin"/*.mph "$bin"/Quorva.sums "$folder"/
expect "intact data files" 0 "^The house is big" -- sh -c "printf 'Talo on suuri.\n' | env -u DISPLAY '$folder/quorva' --headless"
out=$(printf 'Talo on suuri.\n' | env -u DISPLAY "$folder/quorva" --headless 2>&1 >/dev/null)
[[ -z $out ]] || fail "intact data files: standard error says: ${out:0:300}"

# A tables file that is missing, damaged or made from the other index only
# makes the start slower: the translation is the same, and standard error
# names the file.
intact_fi=$(printf 'Talo on suuri. Kissa istui ikkunalla.\n' | env -u DISPLAY "$folder/quorva" --headless 2>/dev/null)
intact_en=$(printf 'The house is big. The cat sat on the window.\n' |
  env -u DISPLAY "$folder/quorva" --headless --en-fi 2>/dev/null)
for damage in missing-Finnish.tbl missing-English.tbl byte-Finnish.tbl half-English.tbl other-Finnish.tbl; do
  tables="$WORK/tables-$damage"
  mkdir -p "$tables"
  cp "$folder"/* "$tables"/
  kind=${damage%%-*}
  file=${damage#*-}
  size=$(stat -c %s "$folder/$file")
  case $kind in
    missing) rm "$tables/$file" ;;
    byte) printf '\x01' | dd of="$tables/$file" bs=1 seek=$((size / 2)) conv=notrunc status=none ;;
    half) head -c $((size / 2)) "$folder/$file" >"$tables/$file" ;;
    other) cp "$folder/English.tbl" "$tables/$file" ;;
  esac
  fi_out=$(printf 'Talo on suuri. Kissa istui ikkunalla.\n' | env -u DISPLAY "$tables/quorva" --headless 2>"$WORK/err")
  rc=$?
  [[ $rc == 0 ]] || fail "$damage: exit code $rc: $(head -c 300 "$WORK/err")"
  [[ $fi_out == "$intact_fi" ]] || fail "$damage: Finnish to English gave '$fi_out', not '$intact_fi'"
  en_out=$(printf 'The house is big. The cat sat on the window.\n' |
    env -u DISPLAY "$tables/quorva" --headless --en-fi 2>>"$WORK/err")
  [[ $en_out == "$intact_en" ]] || fail "$damage: English to Finnish gave '$en_out', not '$intact_en'"
  if [[ $kind != byte ]]; then
    grep -q "$file.*slower" "$WORK/err" || fail "$damage: standard error does not name $file: $(head -c 300 "$WORK/err")"
  fi
done

# A user database that cannot be read is skipped and named on standard
# error; the translation goes on without it, and a FIFO is never waited on.
for odd in fifo folder unreadable; do
  data="$WORK/user-$odd"
  mkdir -p "$data/quorva"
  database="$data/quorva/Finnish.oma"
  case $odd in
    fifo) mkfifo "$database" ;;
    folder) mkdir "$database" ;;
    unreadable) printf '\r\ntalo{1}mansion\r\n' >"$database" && chmod 000 "$database" ;;
  esac
  run=(env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$data" "$QUORVA" --headless)
  if [[ $odd == unreadable && $(id -u) == 0 ]]; then
    # Root reads every file: an ordinary user runs the program.
    chmod 711 "$WORK"
    chown -R 65534:65534 "$data"
    run=(setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}")
  fi
  out=$(printf 'Talo on suuri.\n' | timeout 20 "${run[@]}" 2>"$WORK/err")
  rc=$?
  [[ $rc == 0 ]] || fail "$odd user database: exit code $rc: $(head -c 300 "$WORK/err")"
  grep -q "^The house is big" <<<"$out" || fail "$odd user database: no translation: ${out:0:300}"
  grep -qF "cannot read the user database $database" "$WORK/err" ||
    fail "$odd user database: not named on standard error: $(head -c 300 "$WORK/err")"
done

# Standard input that cannot be read and standard output that cannot be
# written are named, with a non-zero exit.
expect "standard input a folder" 1 "cannot read standard input \(Is a directory\)" -- \
  sh -c "'$QUORVA' --headless </"
expect "standard input closed" 1 "cannot read standard input" -- sh -c "'$QUORVA' --headless <&-"
expect "standard output a full disk" 1 "cannot write the translation to standard output \(No space left" -- \
  sh -c "printf 'Talo on suuri.\n' | '$QUORVA' --headless >/dev/full"
expect "standard output closed" 1 "cannot write the translation to standard output" -- \
  sh -c "printf 'Talo on suuri.\n' | '$QUORVA' --headless >&-"

exit $FAILED
