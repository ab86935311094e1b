#!/usr/bin/python3
"""How often a preposition phrase gives a frequent noun a right Finnish case
form: "We went to the lake." must say "järveen" or "järvelle" (illative or
allative singular), not "järviin"; "We swam in the lake." "järvessä" or
"järvellä"; "We came from the lake." "järvestä" or "järveltä". Which of the
two cases a preposition takes is the rules' choice; the form must be a real
singular form of the noun in one of them.

The nouns: the English headwords of English.db whose main reading is a noun
translated by one Finnish word that voikko reads as a noun in the nominative
singular, in the order of the English frequency list, the first 5,000. Each
sentence goes through the headless translator, and the output word that
voikko reads as a form of the noun's translation must be the wanted case in
the singular.

An instrument, not a test; needs voikko-fi and python3-libvoikko (use
/usr/bin/python3) and a built program folder:

    /usr/bin/python3 tools/mkdict/measure_declension.py --program build/bin [--nouns 5000] [--show 20]
"""
import argparse
import re
import subprocess
from pathlib import Path

import libvoikko

ROOT = Path(__file__).resolve().parents[2]
# Each frame with the cases that the preposition may take: which of the two
# (illative or allative, say) is the rules' choice, the form must be right.
FRAMES = [("We went to the {}.", {"sisatulento", "ulkotulento"}), ("We swam in the {}.", {"sisaolento", "ulkoolento"}),
          ("We came from the {}.", {"sisaeronto", "ulkoeronto"})]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", default=str(ROOT / "build" / "bin"))
    ap.add_argument("--nouns", type=int, default=5000)
    ap.add_argument("--show", type=int, default=0)
    args = ap.parse_args()
    program = Path(args.program).resolve()
    voikko = libvoikko.Voikko("fi")

    wds = (program / "finnish.wds").read_bytes()
    first = {}
    for raw in (program / "English.db").read_bytes().split(b"\r\n"):
        if not raw:
            continue
        line = raw.decode("cp1252")
        head, rest = line.split(";", 1)
        m = re.match(r"([0-9A-F]+)[0-9A-F,]*:(\d)", rest)
        if m and m.group(2) == "1":
            p = int(m.group(1), 16) - 1
            first[head] = wds[p:wds.index(b"\r\n", p)].decode("cp1252")

    nouns = []
    for w in (ROOT / "data/dictionary/english_frequency.txt").read_text().split():
        t = first.get(w)
        if not t or " " in t or "-" in t or not w.isalpha():
            continue
        if not any(a.get("CLASS") == "nimisana" and a.get("SIJAMUOTO") == "nimento" and a.get("NUMBER") == "singular"
                   and a.get("BASEFORM") == t for a in voikko.analyze(t)):
            continue
        nouns.append((w, t))
        if len(nouns) == args.nouns:
            break

    text = "".join(frame.format(w) + "\n" for w, _ in nouns for frame, _ in FRAMES)
    run = subprocess.run([str(program / "quorva"), "--headless", "--en-fi"], input=text, capture_output=True,
                         text=True, cwd=str(program))
    outputs = run.stdout.splitlines()
    if len(outputs) != len(nouns) * len(FRAMES):
        raise SystemExit(f"expected {len(nouns) * len(FRAMES)} lines from the translator, got {len(outputs)}")

    right = [0] * len(FRAMES)
    all_right = 0
    misses = []
    for i, (w, t) in enumerate(nouns):
        ok_all = True
        for k, (frame, cases) in enumerate(FRAMES):
            out = outputs[i * len(FRAMES) + k]
            ok = False
            for token in re.findall(r"[^\W\d_]+", out):
                for a in voikko.analyze(token.lower()):
                    if a.get("BASEFORM") == t and a.get("SIJAMUOTO") in cases and a.get("NUMBER") == "singular":
                        ok = True
            right[k] += ok
            ok_all = ok_all and ok
            if not ok:
                misses.append(f"  {frame.format(w):40} {t:14} -> {out}")
        all_right += ok_all
    n = max(len(nouns), 1)
    shares = ", ".join(f"{frame.split()[2]} {100.0 * right[k] / n:.1f} %" for k, (frame, _) in enumerate(FRAMES))
    print(f"nouns {len(nouns)}: {shares}; all three right {100.0 * all_right / n:.1f} %")
    for line in misses[: args.show]:
        print(line)


if __name__ == "__main__":
    main()
