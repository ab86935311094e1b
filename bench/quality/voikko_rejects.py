#!/usr/bin/python3
"""Share of the lower-case words of Finnish text that voikko rejects, and the
most frequent of them.

Reads Finnish text (one sentence a line) from the files given, or runs the
program's English-to-Finnish headless mode over an English file first:

    /usr/bin/python3 bench/quality/voikko_rejects.py out.en-fi        # saved output
    /usr/bin/python3 bench/quality/voikko_rejects.py --program build/bin/quorva \\
        --english ../shared/corpus/newstest2017.en                  # translate, then count
    /usr/bin/python3 bench/quality/voikko_rejects.py ../shared/corpus/newstest2017.fi   # reference text

The text is cut at blanks and the marks around each piece are dropped. A word
counts when it starts with a lower-case letter, or starts with a digit and
holds a letter ("17th", "17-vuotias"); capitalised words (names, sentence
starts) and plain numbers ("17.", "3,5", "5:n" passes as voikko takes it) are
left aside. Needs the Debian packages
python3-libvoikko and voikko-fi."""

import argparse
import re
import subprocess
import sys
from collections import Counter

import libvoikko

MARKS = "\"'()[]{}.,;:!?«»“”‘’–—…*/"


def lower_case_words(text):
    for piece in text.split():
        w = piece.strip(MARKS)
        if not w:
            continue
        if w[0].islower() or (w[0].isdigit() and any(c.isalpha() for c in w)):
            yield w


def count(lines, voikko):
    words = Counter(w for line in lines for w in lower_case_words(line))
    rejects = Counter({w: n for w, n in words.items() if not voikko.spell(w)})
    return sum(words.values()), rejects


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("files", nargs="*", help="Finnish text files")
    ap.add_argument("--program", help="quorva to run with --headless --en-fi over --english")
    ap.add_argument("--english", help="English text to translate first")
    ap.add_argument("--save", help="keep the translation in this file")
    ap.add_argument("--top", type=int, default=40, help="how many of the most frequent rejects to list")
    args = ap.parse_args()
    texts = []
    if args.program:
        if not args.english:
            sys.exit("--program needs --english")
        with open(args.english, encoding="utf-8") as f:
            source = f.read()
        out = subprocess.run([args.program, "--headless", "--en-fi"], input=source, capture_output=True,
                             text=True, check=True).stdout
        if args.save:
            with open(args.save, "w", encoding="utf-8") as f:
                f.write(out)
        texts.append((args.english + " (translated)", out.splitlines()))
    for path in args.files:
        with open(path, encoding="utf-8") as f:
            texts.append((path, f.read().splitlines()))
    if not texts:
        ap.error("give Finnish files or --program with --english")
    voikko = libvoikko.Voikko("fi")
    for name, lines in texts:
        total, rejects = count(lines, voikko)
        bad = sum(rejects.values())
        print(f"{name}: {total} lower-case words, {bad} rejected by voikko "
              f"({100.0 * bad / max(total, 1):.2f} %), {len(rejects)} different")
        for w, n in rejects.most_common(args.top):
            print(f"  {n:5d}  {w}")
    voikko.terminate()


if __name__ == "__main__":
    main()
