#!/usr/bin/python3
"""Writes data/dictionary/inflected_fi.txt: the most frequent Finnish word
forms with the base word and the form that voikko gives them, for the forms
whose meaning a dictionary line can carry without the analyser: the
nominative and partitive plural, the partitive singular and the genitives of
nouns and adjectives, the third-person past of verbs (singular or plural),
and the first- and second-person forms of verbs in the present and the past
(the generator writes these as the pronoun with the verb: istumme "we sit").

The dictionary generator gives these forms lines of their own, so that a form
is read as the frequent word it belongs to and not as a rare word whose stem
happens to look the same (kirjoja is "books", not "spectrums"; luki is
"read", not "harvestman"). A noun form loses nothing by a line of its own;
a verb form loses its tense and person, which the analyser would give it, so
a verb form is listed only when the translator gets it wrong without a line:
it goes through the headless translator with a dictionary built without this
list, and stays when its translation does not show its base (as
tools/mkdict/measure_bases.py judges it) or, for a first- or second-person
form, its pronoun (asumme read as "our outfit", luen as an unknown word). The imperative
singular of a verb is listed the same way (tee: "do", not "tea"; auta:
"help", not "ouch").

A past form beyond the head of the frequency list is listed too where the
verb is clearly the commoner reading and the translator reads the form wrong
without a line: a rare headword would stand otherwise (asetti: "saucer" for
the past of asettaa), or a stem the analyser reads as another word's (söi
as a form of sää, "weather").

Where voikko knows several bases for a form, the likeliest is the one whose
forms the frequency list holds most of: a lemma's weight is the sum of
1 / (rank + 10) over the listed forms that voikko reads as that lemma. A form
that is its own likeliest base (kuusi, tuli as nouns read more often than
not) is left to the dictionary.

A verb line that the file already holds stays: the check sees the form
alone, while a sentence may still need the line ("Linja-auto oli täynnä."
loses its "was" without the line for oli, "Panin kirjan pöydälle." its "I
put" without the line for panin).

Run again after a build (offline, output committed; needs voikko-fi and
python3-libvoikko):
    /usr/bin/python3 tools/mkdict/make_inflected_forms.py --build build --output data/dictionary/inflected_fi.txt
"""
import argparse
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import libvoikko

sys.path.insert(0, str(Path(__file__).resolve().parent))
from measure_bases import english_bases, exceptions, read_index  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
FORMS = 5000
NOMINAL = {"nimisana", "laatusana", "nimisana_laatusana"}
UNINFLECTED = {"seikkasana", "asemosana", "sidesana", "suhdesana", "huudahdussana"}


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
        # The imperative singular, which is also the form after the negation
        # verb (tee: do, en tee: I do not do), reads as the English verb.
        if a.get("MOOD") == "imperative" and (a.get("PERSON"), a.get("NUMBER")) == ("2", "singular"):
            return "imp 2sg"
        if a.get("MOOD") != "indicative" or a.get("NEGATIVE") not in (None, "false") or a.get("PARTICIPLE"):
            return None
        tense, person, number = a.get("TENSE"), a.get("PERSON"), a.get("NUMBER")
        if (tense, person) == ("past_imperfective", "3"):
            return "past sg" if number == "singular" else "past pl"
        if tense in ("present_simple", "past_imperfective") and person in ("1", "2") \
                and number in ("singular", "plural"):
            return ("pres " if tense == "present_simple" else "past ") + person + ("sg" if number == "singular" else "pl")
    return None


PRONOUN = {"1sg": "i", "2sg": "you", "1pl": "we", "2pl": "you"}


def is_person(kind):
    return kind[-3:] in PRONOUN


def is_verb(kind):
    return kind.startswith("past") or kind == "imp 2sg" or is_person(kind)


def one_kind(kinds):
    """The kind a line gives the form: its only reading, or the present where
    the present and the past of the same person look alike (voimme)."""
    if None in kinds:
        return None
    if len(kinds) == 1:
        return next(iter(kinds))
    if len(kinds) == 2 and all(is_person(k) for k in kinds) and len({k[-3:] for k in kinds}) == 1:
        return "pres " + next(iter(kinds))[-3:]
    return None


def wrong_without_list(build: Path, candidates):
    """The candidates (form, kind, base) whose translation, with a dictionary
    built without the list, shows none of the base's translations."""
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        data, out = tmp / "data", tmp / "out"
        shutil.copytree(ROOT / "data/dictionary", data)
        (data / "inflected_fi.txt").write_text("# none\n")
        out.mkdir()
        subprocess.run([str(build / "tools/mkdict"), "--freedict", "/usr/share/dictd", "--wordnet",
                        "/usr/share/wordnet", "--data", str(data), "--out", str(out), "--synonyms",
                        str(tmp / "synonyms.txt")], check=True, capture_output=True)
        for name in ("quorva", "Quorva.mph"):
            shutil.copy(build / "bin" / name, out / name)
        # The program reads the binary indexes and checks the manifest of its
        # data files: both are made for the new dictionary.
        for language in ("Finnish", "English"):
            subprocess.run([str(build / "tools/mkindex"), str(out / f"{language}.db"), str(out / f"{language}.idx")],
                           check=True, capture_output=True)
        subprocess.run([str(build / "tools/mkmanifest"), "--out", str(out / "Quorva.sums")]
                       + [str(out / n) for n in ("Finnish.db", "English.db", "English.wds", "finnish.wds",
                                                 "Quorva.mph", "Finnish.idx", "English.idx")],
                       check=True, capture_output=True)
        index = read_index(out)
        text = "".join(form + ".\n" for form, _, _ in candidates)
        run = subprocess.run([str(out / "quorva"), "--headless"], input=text, capture_output=True, text=True,
                             cwd=str(out))
    outputs = run.stdout.splitlines()
    if len(outputs) != len(candidates):
        raise SystemExit(f"expected {len(candidates)} lines from the translator, got {len(outputs)}")
    exc = exceptions()
    wrong = []
    for (form, kind, base), translation in zip(candidates, outputs):
        wanted = set()
        for t in index.get(base, []):
            wanted.add(t)
            wanted.update(t.split())
        got = set()
        for token in re.findall(r"[A-Za-z'-]+", translation):
            got |= english_bases(token, exc)
        tokens = {t.lower() for t in re.findall(r"[A-Za-z'-]+", translation)}
        if not wanted & got or (is_person(kind) and PRONOUN[kind[-3:]] not in tokens):
            wrong.append((form, kind, base))
    return wrong


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=str(ROOT / "build"))
    ap.add_argument("--output", help="the file to write (standard output without it); its verb lines stay")
    args = ap.parse_args()
    build = Path(args.build).resolve()
    kept = []
    if args.output and Path(args.output).exists():
        for line in Path(args.output).read_text().splitlines():
            parts = [p.strip() for p in line.split("|")]
            if len(parts) == 3 and is_verb(parts[1]):
                kept.append(tuple(parts))
    words = [w.strip() for w in (ROOT / "data/dictionary/finnish_frequency.txt").read_text().splitlines()]
    words = [w for w in words if w and not w.startswith("#")]
    voikko = libvoikko.Voikko("fi")
    analyses = {w: voikko.analyze(w) for w in words}
    weight = {}
    for rank, w in enumerate(words):
        for base in {a.get("BASEFORM", "").lower() for a in analyses[w]} - {""}:
            weight[base] = weight.get(base, 0.0) + 1.0 / (rank + 10)

    candidates = []
    for rank, w in enumerate(words):
        if not w.isalpha():
            continue
        bases = {a.get("BASEFORM", "").lower() for a in analyses[w]} - {""}
        if not bases:
            continue
        # A form that is also a word without inflection (näin: thus, as well as
        # I saw) keeps that reading.
        uninflected = any(a.get("CLASS") in UNINFLECTED for a in analyses[w])
        best = max(sorted(bases), key=lambda b: weight.get(b, 0.0))
        if best == w:
            continue
        # Every reading of the form as that base must be one a line can carry
        # (voi is both the present and the past of voida: no line).
        kind = one_kind({kind_of(a) for a in analyses[w] if a.get("BASEFORM", "").lower() == best})
        # A given name that is also an imperative (Anna, Kerttu) stays a name.
        if kind == "imp 2sg" and any(a.get("CLASS") in ("etunimi", "sukunimi", "paikannimi") for a in analyses[w]):
            continue
        # An imperative that is also a word of its own stands for the verb
        # only where the verb is clearly the commoner (tee: do, but tapa: way).
        if kind == "imp 2sg" and weight.get(best, 0.0) < 2 * weight.get(w, 0.0):
            continue
        # Person forms are rarer in the frequency list's texts than in
        # everyday speech: they come from the whole list, the others from its
        # head.
        # A past form beyond the head of the list stands where the verb is
        # clearly the commoner reading and the translator gets it wrong
        # without a line (söi: "ate", not a form of sää; vei: "took").
        # The plural past stays with the analyser there: its line loses the
        # person that "he" gives the verb at the end of a sentence.
        beyond = (kind == "past sg" and weight.get(best, 0.0) >= 3 * weight.get(w, 0.0))
        if kind and (rank < FORMS or is_person(kind) or beyond) and not (uninflected and is_person(kind)):
            candidates.append((w, kind, best))

    verbs = [c for c in candidates if is_verb(c[1])]
    wrong_verbs = set(wrong_without_list(build, verbs)) | set(kept)
    lines = ["# Frequent Finnish word forms with their base word and form, written by",
             "# tools/mkdict/make_inflected_forms.py from voikko's analyses (verb forms",
             "# only where the translator reads them wrong without a line of their own):",
             "# form | nom pl, par sg, par pl, gen sg, gen pl, past sg, past pl,",
             "#        pres or past with 1sg, 2sg, 1pl or 2pl, imp 2sg | base"]
    listed = set()
    for form, kind, base in candidates + kept:
        if (form, kind, base) in listed:
            continue
        if (form, kind, base) in wrong_verbs or not is_verb(kind):
            lines.append(f"{form} | {kind} | {base}")
            listed.add((form, kind, base))
    text = "\n".join(lines) + "\n"
    if args.output:
        Path(args.output).write_text(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
