#!/usr/bin/python3
"""Writes data/dictionary/names_fi.txt: Finnish given names, surnames and place
names that voikko knows (its classes etunimi, sukunimi and paikannimi), as
they are written, one a line. The dictionary generator gives each a
proper-name group (class 2), so that a capitalised known name in the middle
of a sentence stays a name, with its case ending taken off, instead of being
read as the common word that looks the same (Vainio, Nokia, Koski) or as a
derivative of one (Helminen: helmi, Lehtinen: lehti).

voikko cannot list its words, so candidates are gathered and checked one by
one: the words of the two frequency lists, the Finnish headwords of the
packaged dictionary, the given names of the project's name lists, and the
family-name shapes built on Finnish words (helmi: Helminen, virta: Virtanen,
sipi: Sipilä). A candidate stays when voikko reads it, written with a
capital, as the nominative of a name of those classes.

A second field "word" marks a name whose lower-case form voikko also reads
as a common word or a form of one (putin: I fell): such a name gets a line
of its own only where the dictionary has no line for the word, and never in
front of a common reading.

Run again (offline, output committed; needs voikko-fi and python3-libvoikko):
    /usr/bin/python3 tools/mkdict/make_name_list.py > data/dictionary/names_fi.txt
"""
import gzip
import re
import sys
from pathlib import Path

import libvoikko

ROOT = Path(__file__).resolve().parents[2]
NAME_CLASSES = {"etunimi", "sukunimi", "paikannimi"}
B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
WORD = re.compile(r"^[a-zåäöšžéü]+$")


def dictd_headwords(name):
    """The headwords (as written) of a packaged FreeDict dictionary."""
    base = Path("/usr/share/dictd") / f"freedict-{name}"
    data = gzip.open(str(base) + ".dict.dz").read()
    heads = []
    for line in Path(str(base) + ".index").read_text(encoding="utf-8").splitlines():
        parts = line.split("\t")
        if len(parts) < 3 or parts[0].startswith("00"):
            continue
        offset = 0
        for c in parts[1]:
            offset = offset * 64 + B64.index(c)
        head = data[offset:offset + 200].decode("utf-8", "replace").split("\n", 1)[0]
        heads.append(head.split(" /")[0].split(" <")[0].strip())
    return heads


def given_names():
    """Names of the project's own name lists (src/lexicon/given_names.cpp)."""
    text = (ROOT / "src/lexicon/given_names.cpp").read_text(encoding="utf-8")
    return re.findall(r"\b[A-ZÅÄÖ][a-zåäö]+\b", text)


def candidates():
    words = set()
    for f in ("finnish_frequency.txt", "english_frequency.txt"):
        for w in (ROOT / "data/dictionary" / f).read_text(encoding="utf-8").split():
            words.add(w.lower())
    for name in ("fin-eng", "eng-fin"):
        for h in dictd_headwords(name):
            words.add(h.lower())
    for n in given_names():
        words.add(n.lower())
    words = {w for w in words if WORD.match(w) and len(w) >= 3}
    shapes = set(words)
    for w in words:
        if w[-1] in "aeiouyäö":
            shapes.update({w + "nen", w + "la", w + "lä"})
            if w[-1] in "aäe":
                shapes.add(w[:-1] + "inen")
    return shapes


def main():
    voikko = libvoikko.Voikko("fi")
    names = {}
    for w in sorted(candidates()):
        written = w[0].upper() + w[1:]
        analyses = voikko.analyze(written)
        if not any(a.get("CLASS") in NAME_CLASSES and a.get("BASEFORM") == written
                   and a.get("SIJAMUOTO") == "nimento" for a in analyses):
            continue
        if any(a.get("POSSESSIVE") or a.get("KYSYMYSLIITE") or a.get("FOCUS") for a in analyses):
            continue
        common = any(a.get("CLASS") not in NAME_CLASSES | {"nimi"} for a in voikko.analyze(w))
        names[written] = common
    out = ["# Finnish given names, surnames and place names that voikko knows, written by",
           "# tools/mkdict/make_name_list.py: name [| word when voikko also reads the",
           "# lower-case form as a common word]"]
    for n in sorted(names):
        out.append(n + (" | word" if names[n] else ""))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
