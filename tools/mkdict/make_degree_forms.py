#!/usr/bin/python3
"""Writes data/dictionary/degrees_fi.txt: the comparatives and superlatives of
Finnish adjectives in the nominative (suurempi, syvin, suurimmat) among the
words of the Finnish frequency list, with the base adjective that voikko
gives them: "syvin | sup | syvä".

The dictionary generator gives each form a line of its own with the English
comparison of the base's translations (deepest), so that the analyser does
not read it as a rarer word of the same look (pisin: "I stung") or cut it
into a compound.

A form is listed only when every reading voikko gives it is that degree of
one adjective, or the instructive plural of the same adjective that every
superlative in -in shares (syvin). A form that is also a verb, a noun of its
own or an adverb (vanhempi: parent, väärin: wrongly) is left to the
dictionary. A superlative in -in that shares its look with an instructive is
listed only when the list holds another case of the same superlative
(suurin beside suurimman): an adverb in -in (täysin: fully, kesäisin: in
summer) is a superlative only on paper.

Run again when the frequency list changes (offline, output committed; needs
voikko-fi and python3-libvoikko):
    /usr/bin/python3 tools/mkdict/make_degree_forms.py --output data/dictionary/degrees_fi.txt
"""
import argparse
import sys
from pathlib import Path

import libvoikko

ROOT = Path(__file__).resolve().parents[2]
ADJECTIVE = {"laatusana", "nimisana_laatusana"}
KIND = {"comparative": "comp", "superlative": "sup"}


def degree_of(analyses):
    """(kind, base, shares_instructive) when the form is only the comparison
    of one adjective."""
    degrees, others = set(), []
    for a in analyses:
        if a.get("FOCUS") or a.get("POSSESSIVE") or a.get("KYSYMYSLIITE"):
            return None
        base = a.get("BASEFORM", "").lower()
        if a.get("CLASS") in ADJECTIVE and a.get("COMPARISON") in KIND and a.get("SIJAMUOTO") == "nimento":
            degrees.add((KIND[a["COMPARISON"]], base))
        else:
            others.append(a)
    if len(degrees) != 1:
        return None
    kind, base = next(iter(degrees))
    for a in others:
        if a.get("SIJAMUOTO") != "keinonto":
            return None
    return kind, base, bool(others)


def compared_bases(analyses_of):
    """base -> the forms of the list that compare that adjective in a look
    of their own: a comparative in any case, or a superlative in a case other
    than the nominative (syvemmälle, suurimman)."""
    found = {}
    for w, analyses in analyses_of.items():
        for a in analyses:
            if a.get("CLASS") not in ADJECTIVE or a.get("COMPARISON") not in KIND:
                continue
            case = a.get("SIJAMUOTO")
            if a["COMPARISON"] == "comparative" and case not in (None, "keinonto") or (
                    case not in (None, "nimento", "keinonto")):
                found.setdefault(a.get("BASEFORM", "").lower(), set()).add(w)
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--output", help="the file to write (standard output without it)")
    args = ap.parse_args()
    words = [w.strip() for w in (ROOT / "data/dictionary/finnish_frequency.txt").read_text().splitlines()]
    voikko = libvoikko.Voikko("fi")
    lines = ["# Comparatives and superlatives of Finnish adjectives in the nominative,",
             "# written by tools/mkdict/make_degree_forms.py from voikko's analyses:",
             "# form | comp or sup | base adjective"]
    analyses_of = {}
    for w in words:
        if w and not w.startswith("#") and w.isalpha() and w.islower() and w not in analyses_of:
            analyses_of[w] = voikko.analyze(w)
    compared = compared_bases(analyses_of)
    for w, analyses in analyses_of.items():
        found = degree_of(analyses)
        if not found or found[1] == w:
            continue
        kind, base, shares_instructive = found
        if shares_instructive and not compared.get(base):
            continue
        lines.append(f"{w} | {kind} | {base}")
    text = "\n".join(lines) + "\n"
    if args.output:
        Path(args.output).write_text(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
