#!/usr/bin/python3
"""Writes data/dictionary/inflected_fi.txt: the most frequent Finnish word
forms with the base word and the form that voikko gives them, for the forms
whose meaning a dictionary line can carry without the analyser: the
nominative and partitive plural, the partitive singular and the genitives of
nouns and adjectives, and the third-person past of verbs (singular or plural).

The dictionary generator gives these forms lines of their own, so that a form
is read as the frequent word it belongs to and not as a rare word whose stem
happens to look the same (kirjoja is "books", not "spectrums"; luki is
"read", not "harvestman").

Where voikko knows several bases for a form, the likeliest is the one whose
forms the frequency list holds most of: a lemma's weight is the sum of
1 / (rank + 10) over the listed forms that voikko reads as that lemma. A form
that is its own likeliest base (kuusi, tuli as nouns read more often than
not) is left to the dictionary.

Run again (offline, output committed; needs voikko-fi and python3-libvoikko):
    /usr/bin/python3 tools/mkdict/make_inflected_forms.py > data/dictionary/inflected_fi.txt
"""
from pathlib import Path

import libvoikko

ROOT = Path(__file__).resolve().parents[2]
FORMS = 5000
NOMINAL = {"nimisana", "laatusana", "nimisana_laatusana"}


def kind_of(a):
    """The form kind that a dictionary line can carry, or None."""
    if a.get("FOCUS") or a.get("POSSESSIVE") or a.get("KYSYMYSLIITE"):
        return None
    cls = a.get("CLASS")
    if cls in NOMINAL:
        if a.get("COMPARISON") not in (None, "positive"):
            return None
        case, number = a.get("SIJAMUOTO"), a.get("NUMBER")
        table = {("nimento", "plural"): "nom pl", ("osanto", "singular"): "par sg",
                 ("osanto", "plural"): "par pl", ("omanto", "singular"): "gen sg",
                 ("omanto", "plural"): "gen pl"}
        return table.get((case, number))
    if cls == "teonsana":
        if (a.get("MOOD"), a.get("TENSE"), a.get("PERSON")) == ("indicative", "past_imperfective", "3") \
                and a.get("NEGATIVE") in (None, "false") and not a.get("PARTICIPLE"):
            return "past sg" if a.get("NUMBER") == "singular" else "past pl"
    return None


def main():
    words = [w.strip() for w in (ROOT / "data/dictionary/finnish_frequency.txt").read_text().splitlines()]
    words = [w for w in words if w and not w.startswith("#")]
    voikko = libvoikko.Voikko("fi")
    analyses = {w: voikko.analyze(w) for w in words}
    weight = {}
    for rank, w in enumerate(words):
        for base in {a.get("BASEFORM", "").lower() for a in analyses[w]} - {""}:
            weight[base] = weight.get(base, 0.0) + 1.0 / (rank + 10)

    print("# Frequent Finnish word forms with their base word and form, written by")
    print("# tools/mkdict/make_inflected_forms.py from voikko's analyses:")
    print("# form | nom pl, par sg, par pl, gen sg, gen pl, past sg or past pl | base")
    for w in words[:FORMS]:
        if not w.isalpha():
            continue
        bases = {a.get("BASEFORM", "").lower() for a in analyses[w]} - {""}
        if not bases:
            continue
        best = max(sorted(bases), key=lambda b: weight.get(b, 0.0))
        if best == w:
            continue
        kinds = sorted({kind_of(a) for a in analyses[w] if a.get("BASEFORM", "").lower() == best} - {None})
        if len(kinds) == 1:
            print(f"{w} | {kinds[0]} | {best}")


if __name__ == "__main__":
    main()
