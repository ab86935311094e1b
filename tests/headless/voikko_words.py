#!/usr/bin/python3
"""English sentences through the program's English-to-Finnish headless mode;
every output word that voikko rejects is named with its sentence, and any such
word fails the test. Capitalised words (names, sentence starts) and plain
numbers are left aside; a number with letters glued to it ("17th") must be a
Finnish form ("17-vuotias", "5:n").

    /usr/bin/python3 voikko_words.py QUORVA SENTENCES"""

import subprocess
import sys

import libvoikko

MARKS = "\"'()[]{}.,;:!?«»“”‘’–—…*/"


def checked_words(line):
    for piece in line.split():
        w = piece.strip(MARKS)
        if w and (w[0].islower() or (w[0].isdigit() and any(c.isalpha() for c in w))):
            yield w


def main():
    program, sentences = sys.argv[1], sys.argv[2]
    with open(sentences, encoding="utf-8") as f:
        source = [line.rstrip("\n") for line in f if line.strip()]
    out = subprocess.run([program, "--headless", "--en-fi"], input="\n".join(source) + "\n",
                         capture_output=True, text=True, timeout=300)
    if out.returncode != 0:
        print("the program failed:", out.stderr)
        return 1
    lines = out.stdout.splitlines()
    if len(lines) != len(source):
        print("%d sentences in, %d lines out" % (len(source), len(lines)))
        return 1
    voikko = libvoikko.Voikko("fi")
    faults = 0
    for english, finnish in zip(source, lines):
        bad = [w for w in checked_words(finnish) if not voikko.spell(w)]
        if bad:
            faults += len(bad)
            print("%s  ->  %s\n    not Finnish: %s" % (english, finnish, ", ".join(bad)))
    voikko.terminate()
    print("%d sentences, %d words voikko rejects" % (len(source), faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
