#!/usr/bin/python3
"""How often the translator reads a frequent Finnish word form as the right
base word: the share of the most frequent word forms whose English
translation is one of the translations of the base that voikko gives the form,
weighted by that base's frequency.

Each form goes through the headless translator alone ("kirjoja." -> "Books."),
and the translation's words, taken back to their English base forms (plural,
past, -ing, WordNet's exception lists), are compared with the dictionary's
translations of voikko's base ("kirja": book, ...). Where voikko gives several
bases, the most frequent one is the expected one. Forms that voikko does not
know, whose likeliest base is no noun, adjective or verb, or whose base has no
line in Finnish.db, are not counted. A lemma's
frequency is the sum of 1 / (rank + 10) over the listed forms that voikko
reads as that lemma.

An instrument for the data, not a test; needs the Debian packages voikko-fi
and python3-libvoikko (use /usr/bin/python3) and a built program folder:

    /usr/bin/python3 tools/mkdict/measure_bases.py --program build/bin [--forms 5000] [--show 40]
"""
import argparse
import re
import subprocess
from pathlib import Path

import libvoikko

ROOT = Path(__file__).resolve().parents[2]
WORDNET = Path("/usr/share/wordnet")
CONTENT = {"nimisana", "laatusana", "nimisana_laatusana", "teonsana"}


def read_index(program: Path):
    """Finnish.db as headword -> list of English translations (every group)."""
    wds = (program / "English.wds").read_bytes()
    lines = {}
    for raw in (program / "Finnish.db").read_bytes().split(b"\r\n"):
        if not raw:
            continue
        line = raw.decode("cp1252")
        head, rest = line.split(";", 1)
        targets = []
        for group in re.findall(r"([0-9A-F,]+):\d", rest):
            for pos in group.split(","):
                p = int(pos, 16) - 1
                targets.append(wds[p:wds.index(b"\r\n", p)].decode("cp1252").lower())
        lines[head] = targets
    return lines


def exceptions():
    table = {}
    for name in ("verb.exc", "noun.exc", "adj.exc"):
        for line in (WORDNET / name).read_text().splitlines():
            parts = line.split()
            if len(parts) >= 2:
                table.setdefault(parts[0], set()).update(parts[1:])
    return table


def english_bases(word: str, exc) -> set:
    w = word.lower()
    out = {w} | exc.get(w, set())
    for suffix, repl in (("ies", "y"), ("es", ""), ("s", ""), ("ied", "y"), ("ed", ""), ("ed", "e"),
                         ("d", ""), ("ing", ""), ("ing", "e"), ("er", ""), ("est", "")):
        if w.endswith(suffix) and len(w) - len(suffix) >= 2:
            out.add(w[: len(w) - len(suffix)] + repl)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", default=str(ROOT / "build" / "bin"))
    ap.add_argument("--forms", type=int, default=5000)
    ap.add_argument("--show", type=int, default=0, help="print this many of the heaviest misses")
    args = ap.parse_args()
    program = Path(args.program).resolve()

    words = [w.strip() for w in (ROOT / "data/dictionary/finnish_frequency.txt").read_text().splitlines()]
    words = [w for w in words if w and not w.startswith("#")]
    voikko = libvoikko.Voikko("fi")
    analyses = {w: voikko.analyze(w) for w in words}
    lemma_weight = {}
    for rank, w in enumerate(words):
        for base in {a.get("BASEFORM", "").lower() for a in analyses[w]}:
            if base:
                lemma_weight[base] = lemma_weight.get(base, 0.0) + 1.0 / (rank + 10)

    index = read_index(program)
    exc = exceptions()
    forms = words[: args.forms]
    text = "".join(w + ".\n" for w in forms)
    run = subprocess.run([str(program / "quorva"), "--headless"], input=text, capture_output=True, text=True,
                         cwd=str(program))
    outputs = run.stdout.splitlines()
    if len(outputs) != len(forms):
        raise SystemExit(f"expected {len(forms)} lines from the translator, got {len(outputs)}")

    counted = agree = 0
    weight_all = weight_agree = 0.0
    misses = []
    for form, out in zip(forms, outputs):
        bases = {a.get("BASEFORM", "").lower() for a in analyses[form]} - {""}
        if not bases:
            continue
        expected = max(sorted(bases), key=lambda b: lemma_weight.get(b, 0.0))
        # Only content words: a form whose likeliest base is a pronoun, a
        # conjunction or an adverb is the rules' business, not the data's.
        classes = {a.get("CLASS") for a in analyses[form] if a.get("BASEFORM", "").lower() == expected}
        if not classes & CONTENT or expected not in index:
            continue
        wanted = set()
        for t in index[expected]:
            wanted.add(t)
            wanted.update(t.split())
        got = set()
        for token in re.findall(r"[A-Za-z'-]+", out):
            got |= english_bases(token, exc)
        w = lemma_weight.get(expected, 0.0)
        counted += 1
        weight_all += w
        if wanted & got:
            agree += 1
            weight_agree += w
        else:
            misses.append((w, form, expected, out))
    print(f"forms counted {counted} of {len(forms)}; base agrees for {agree} "
          f"({100.0 * agree / max(counted, 1):.1f} %), weighted by base frequency "
          f"{100.0 * weight_agree / max(weight_all, 1e-9):.1f} %")
    for w, form, expected, out in sorted(misses, reverse=True)[: args.show]:
        print(f"  {form:15} voikko {expected:12} -> {out}")


if __name__ == "__main__":
    main()
