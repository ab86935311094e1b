#!/usr/bin/env bash
# Long lines of several shapes through the real program: every number of the
# line comes out, in order, none glued to another, and a long stretch without
# blanks takes time in proportion to its length.
#   long_lines.sh <quorva executable>
set -uo pipefail
QUORVA=$1
FAILED=0
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_DATA_HOME="$WORK/data"

fail() {
  echo "FAIL: $*"
  FAILED=1
}

python3 - "$WORK" <<'PY'
import base64, json, random, sys
work = sys.argv[1]
random.seed(7)
shapes = {
    # One line of JSON, 400 records.
    "json": json.dumps([{"id": i, "name": "talo %d" % i, "city": "Helsinki", "rooms": i % 7, "ok": True}
                        for i in range(400)], separators=(",", ":")),
    # 200 KB of base64 on one line.
    "base64": base64.b64encode(bytes(random.getrandbits(8) for _ in range(150000))).decode(),
    # A line of CSV: 20,000 fields joined by commas.
    "csv": ",".join("talo%d" % i for i in range(20000)),
    # A long ordinary sentence: a list of numbers, in both directions.
    "list.fi": "Valitse " + ", ".join(str(i) for i in range(1, 1500)) + " tai 1500.",
    "list.en": "Choose " + ", ".join(str(i) for i in range(1, 1500)) + " or 1500.",
}
for name, text in shapes.items():
    with open("%s/%s.txt" % (work, name), "w") as f:
        f.write(text + "\n")
PY

# The numbers of a text, one to a line, in order.
numbers() { grep -oE '[0-9]+' "$1"; }

for shape in json base64 csv list.fi list.en; do
  direction=--fi-en
  [[ $shape == *.en ]] && direction=--en-fi
  input="$WORK/$shape.txt"
  output="$WORK/$shape.out"
  timeout 120 env -u DISPLAY "$QUORVA" --headless $direction <"$input" >"$output" 2>"$WORK/err"
  rc=$?
  [[ $rc == 0 ]] || fail "$shape: exit code $rc: $(head -c 300 "$WORK/err")"
  in_count=$(numbers "$input" | wc -l)
  out_count=$(numbers "$output" | wc -l)
  [[ $in_count == "$out_count" ]] || fail "$shape: $in_count numbers in, $out_count out"
  cmp -s <(numbers "$input") <(numbers "$output") || fail "$shape: the numbers out are not those in"
done

# One stretch of 200 KB without a blank, of words joined by commas, each
# closed by an apostrophe or each in quotation marks: a generous time limit
# that time growing with the square of the length far exceeds, and every
# word of the stretch in the translation.
python3 -c "print(','.join(['kissa'] * 33000))" >"$WORK/commas.txt"
python3 -c "print(\"talo'\" * 40000)" >"$WORK/apostrophes.txt"
python3 -c "print('\"talo\"' * 33000)" >"$WORK/quotes.txt"
for row in "commas 33000" "apostrophes 40000" "quotes 33000"; do
  read -r stretch words <<<"$row"
  timeout 30 env -u DISPLAY "$QUORVA" --headless <"$WORK/$stretch.txt" >"$WORK/$stretch.out" 2>/dev/null
  rc=$?
  [[ $rc == 0 ]] || fail "a 200 KB stretch of $stretch: exit code $rc (124: over the time limit)"
  out_words=$(grep -oiE 'kissa|cat|talo|house' "$WORK/$stretch.out" | wc -l)
  [[ $out_words == "$words" ]] || fail "a 200 KB stretch of $stretch: $words words in, $out_words out"
done

exit $FAILED
