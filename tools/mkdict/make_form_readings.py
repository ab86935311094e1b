#!/usr/bin/python3
"""Writes src/dictionary/finnish_form_readings_table.cpp: for the Finnish word
forms of data/dictionary/finnish_frequency.txt, the base words that voikko
reads them as, so that the look-up can weigh a form's readings by how common
they are rather than by the order in which the analyser's probes find them.

For each form the table holds
  - the base of its finite-verb reading (indicative or conditional, any
    person or the passive), if it has one: kohtasi -> kohdata, näin -> nähdä;
  - the base of its likeliest other reading (a noun, adjective, infinitive,
    participle or an uninflected word): kohtasi -> kohta, näin -> näin,
    kieliä -> kieli, kissat -> kissa;
  - whether the verb reading is the likelier of the two, and its person,
    number, tense and mood;
  - whether the other reading is a plural (kissat, kieliä);
  - whether the form's own line is one that inflected_fi.txt gives it or one
    that reads as the verb (astuin: "I stepped"), which stands;
  - whether the verb reading, a present third person beside a noun (jää),
    only counts as the verb of its clause and is never chosen for it;
A verb reading is kept only where its base weighs at least twice the
other's or the other reading is a possessive; of several other bases the likeliest is kept only where it
weighs at least twice the next (else the row gives none, and the analyser's
rules choose).
  - whether the form's own dictionary line (a headword of its own, such as
    kieliä "to snitch" or kissat "felinekind") reads as neither base, so that
    the form is better read through its base: only where the base has a
    line, the form is no line that the dictionary's own lists give
    (inflected_fi.txt, forms_fi.txt, ...), and the line is a rare word of
    another class or a collective in place of a noun's plural.
A base's weight is the sum of 1 / (rank + 10) over the listed forms that
voikko reads as that base (the weighting of make_inflected_forms.py).
Forms that are names, pronouns or forms with a clitic are left out: other
lists read them. A form whose only reading is itself is left out too.

Run again after a build (offline, output committed; needs voikko-fi and
python3-libvoikko; the built program folder gives the dictionary lines):
    /usr/bin/python3 tools/mkdict/make_form_readings.py --program build/bin
"""
import argparse
import re
import sys
from pathlib import Path

import libvoikko

sys.path.insert(0, str(Path(__file__).resolve().parent))
from measure_bases import english_bases, exceptions, read_index  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
NAMES = {"etunimi", "sukunimi", "paikannimi", "nimi"}
FINITE_MOODS = {"indicative", "conditional"}
# The likeliest of several other bases is steered to only where it weighs
# this many times as much as the next.
OTHER_MARGIN = 2
# A headword of the form's own letters is foreign where the base weighs this
# many times as much as the forms that read as nothing but that headword.
RARE_HEADWORD = 8
NOMINAL = {"nimisana", "laatusana", "nimisana_laatusana"}
KEPT_LISTS = ("inflected_fi.txt", "forms_fi.txt", "degrees_fi.txt", "function_words_fi.txt", "phrases_fi.txt",
              "pronouns_fi.txt", "questions_fi.txt")
WORD = re.compile(r"^[a-zåäö]+$")


def is_finite(a):
    if a.get("CLASS") == "kieltosana":
        return True
    # The connegative (sanota, tulla after "ei") is the negation verb's
    # complement, no finite verb of its own.
    return (a.get("CLASS") == "teonsana" and a.get("MOOD") in FINITE_MOODS and not a.get("PARTICIPLE") and
            a.get("NEGATIVE") != "true")


def own_line_reads_as(form, bases, index, exc):
    """Whether the form's own dictionary line shares a translation (taken to
    its English base forms) with one of `bases`."""
    own = set()
    for t in index.get(form, []):
        for token in re.findall(r"[a-z'-]+", t):
            own |= english_bases(token, exc)
    for base in bases:
        wanted = set()
        for t in index.get(base, []):
            for token in re.findall(r"[a-z'-]+", t):
                wanted |= english_bases(token, exc)
        if own & wanted:
            return True
    return False


def foreign_headword(form, base, readings, weight, alone):
    """Whether the headword line of `form` is a word that the form is far
    less often than a form of `base`: a nominative or partitive plural of a
    noun that voikko knows only as the plural (kissat: cats, not the line
    "felinekind"), or a rare word of another class with the same letters
    (kieliä: to snitch, tulvia: to flood, uusinta: renewal)."""
    as_base = [a for a in readings if a["BASEFORM"].lower() == base]
    own = [a for a in readings if a["BASEFORM"].lower() == form]
    if not own:
        return any(a.get("CLASS") == "nimisana" and a.get("NUMBER") == "plural" and not a.get("POSSESSIVE") and
                   a.get("SIJAMUOTO") in ("nimento", "osanto") for a in as_base)
    # A verb of the form's letters for a noun's or adjective's form (kieliä,
    # tulvia), or a noun for an adjective's superlative (uusinta). A comparative is
    # often a noun of its own (vanhempi: parent).
    verb_for_nominal = any(a.get("CLASS") == "teonsana" for a in own) and \
        all(a.get("CLASS") in NOMINAL for a in as_base)
    noun_for_degree = any(a.get("CLASS") == "nimisana" for a in own) and \
        all(a.get("COMPARISON") == "superlative" for a in as_base)
    return (verb_for_nominal or noun_for_degree) and alone.get(form, 0.0) * RARE_HEADWORD < alone.get(base, 0.0)


def verb_form(readings, verb):
    """The finite form of the verb reading as the table codes it: the person
    (1 to 3, 4 the passive), 8 for the plural, 16 for the past, 32 for the
    conditional; the present before the past where both look alike (voimme)."""
    def code(a):
        person = {"1": 1, "2": 2, "3": 3, "4": 4}.get(a.get("PERSON"), 0)
        return (person | (8 if a.get("NUMBER") == "plural" else 0) |
                (16 if a.get("TENSE") == "past_imperfective" else 0) | (32 if a.get("MOOD") == "conditional" else 0))
    codes = sorted(code(a) for a in readings if is_finite(a) and a["BASEFORM"].lower() == verb and
                   a.get("CLASS") == "teonsana")
    return codes[0] if codes else 0


def plural_only(readings, base):
    """Whether every reading of the form as `base` (a noun's or adjective's)
    is a plural one."""
    as_base = [a for a in readings if a["BASEFORM"].lower() == base and not is_finite(a)]
    return bool(as_base) and all(a.get("NUMBER") == "plural" for a in as_base)


def cpp_text(word):
    return 'U"' + word + '"'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", default=str(ROOT / "build" / "bin"))
    ap.add_argument("--output", default=str(ROOT / "src/dictionary/finnish_form_readings_table.cpp"))
    args = ap.parse_args()
    index = read_index(Path(args.program).resolve())
    exc = exceptions()

    words = [w.strip() for w in (ROOT / "data/dictionary/finnish_frequency.txt").read_text().splitlines()]
    words = [w for w in words if w and not w.startswith("#")]
    voikko = libvoikko.Voikko("fi")
    analyses = {w: voikko.analyze(w) for w in words}
    # A form read as several bases gives each an equal share of its weight,
    # so that a rare verb whose forms are all forms of a frequent noun too
    # (kieliä: kieli) does not weigh as much as the noun.
    # The weight of a base over the forms that read as nothing else.
    weight, alone = {}, {}
    for rank, w in enumerate(words):
        bases = {a.get("BASEFORM", "").lower() for a in analyses[w]} - {""}
        for base in bases:
            weight[base] = weight.get(base, 0.0) + 1.0 / (rank + 10) / len(bases)
        if len(bases) == 1:
            base = next(iter(bases))
            alone[base] = alone.get(base, 0.0) + 1.0 / (rank + 10)

    # Forms whose lines the dictionary's own lists give them on purpose.
    kept = set()
    for name in KEPT_LISTS:
        for line in (ROOT / "data/dictionary" / name).read_text(encoding="utf-8").splitlines():
            if line and not line.startswith("#"):
                kept.update(p.strip().lower() for p in line.split("|")[:1])
                if name == "forms_fi.txt" and line.count("|") == 2:
                    kept.add(line.split("|")[2].strip().lower())

    inflected = {line.split("|")[0].strip() for line in
                 (ROOT / "data/dictionary/inflected_fi.txt").read_text(encoding="utf-8").splitlines()
                 if line and not line.startswith("#")}

    rows = {}
    for w in words:
        if not WORD.match(w) or len(w) < 2 or w in rows:
            continue
        # The imperative is no reading to choose here: the imperatives that
        # stand for the verb have lines of their own (inflected_fi.txt).
        readings = [a for a in analyses[w] if a.get("BASEFORM") and a.get("MOOD") != "imperative"]
        if not readings:
            continue
        if any(a.get("CLASS") in NAMES or a.get("CLASS") == "asemosana" for a in readings):
            continue
        if any(a.get("FOCUS") or a.get("KYSYMYSLIITE") for a in readings):
            continue
        finite = {a["BASEFORM"].lower() for a in readings if is_finite(a)}
        # A participle's base is the participle (julkaistussa: julkaistu),
        # which the analyser reaches through the verb: no reading to steer.
        # A possessive reading (kohtasi: your point, kuusi: your moon) is
        # the rarest of a form's readings: it counts only where the form has
        # no other. A noun or adjective goes before an infinitive of the same
        # letters (elämään: to the life, not to live).
        others = [a for a in readings if not is_finite(a) and not a.get("PARTICIPLE")]
        plain = [a for a in others if not a.get("POSSESSIVE")]
        nominal = [a for a in plain if a.get("CLASS") != "teonsana"]
        other = {a["BASEFORM"].lower() for a in (nominal or plain or others)}
        possessive_only = bool(others) and not plain
        # The negation verb is finite but no reading to choose.
        if any(a.get("CLASS") == "kieltosana" for a in readings):
            finite = {w}
        verbs = sorted(sorted(finite), key=lambda b: -weight.get(b, 0.0))
        verb = verbs[0] if verbs else ""
        # Two verbs of like weight (ilmaisi: the past of ilmaista or the
        # conditional of ilmata) are left to the rules.
        if len(verbs) > 1 and weight.get(verbs[0], 0.0) < OTHER_MARGIN * weight.get(verbs[1], 0.0):
            verb = ""
        ranked = sorted(sorted(other), key=lambda b: -weight.get(b, 0.0))
        rest = ranked[0] if ranked else ""
        # Two other bases of like weight (terästä: teräs or terä) are left to
        # the analyser's rules.
        steer = len(ranked) < 2 or weight.get(ranked[0], 0.0) >= OTHER_MARGIN * weight.get(ranked[1], 0.0)
        verb_likelier = bool(verb) and (not rest or weight.get(verb, 0.0) >= weight.get(rest, 0.0))
        # A verb reading is chosen only where it is clearly the likelier (its
        # base weighs twice the other's) or the other reading is a
        # possessive; a verb far rarer than the noun is no verb of the clause
        # either (kieli is the noun, not the past of kieliä, to snitch).
        clearly_verb = bool(verb) and (not rest or weight.get(verb, 0.0) >= OTHER_MARGIN * weight.get(rest, 0.0))
        unclear = bool(verb) and bool(rest) and not (clearly_verb or possessive_only)
        # A base that the dictionary lacks (iltaisin: iltainen) is no reading
        # the analyser can find.
        if rest and rest != w and rest not in index:
            rest, steer = "", False
        if verb and verb != w and verb not in index:
            verb = ""
        if not verb and (not rest or rest == w or not steer):
            continue
        foreign_line = (w not in (verb, rest) and w in index and w not in kept and rest in index and
                        foreign_headword(w, rest, readings, weight, alone) and
                        not own_line_reads_as(w, {b for b in (verb, rest) if b and b != w}, index, exc))
        # The form's own line is one that inflected_fi.txt gives it, or it
        # reads as the verb (astuin: "I stepped"): it stands.
        own_line_kept = w in index and (w in inflected or (bool(verb) and own_line_reads_as(w, {verb}, index, exc)))
        plural = bool(rest) and plural_only(readings, rest)
        form = verb_form(readings, verb) if verb else 0
        # A present third person singular beside a noun of the same letters
        # (jää: stays or ice, saa: gets) counts as a verb of its clause but is
        # not chosen for being the only one: a clause without a verb is as
        # often a noun phrase.
        # Where the verb is not clearly the likelier reading (tapaan: I meet
        # or in the way of; voit: you can or butters), or is a present third
        # person beside a noun (jää: stays or ice, lupaa: promises or
        # permission), the form counts as a verb of its clause by its likelier
        # reading but is left to the rules: a clause without another verb is
        # as often a noun phrase.
        only_counts = unclear or (bool(verb) and bool(rest) and not possessive_only and form == 3)
        flags = ((1 if verb else 0) | (2 if rest else 0) | (4 if verb_likelier else 0) | (8 if foreign_line else 0) |
                 (16 if plural else 0) | (32 if own_line_kept else 0) | (64 if only_counts else 0))
        rows[w] = (verb, rest if steer else "", flags, form)

    out = ["// Written by tools/mkdict/make_form_readings.py from voikko's analyses of the",
           "// forms of data/dictionary/finnish_frequency.txt; run it again rather than",
           "// editing this file. Each row: form, base of its finite-verb reading, base of",
           "// its likeliest other reading, flags, the verb reading's form",
           "// (finnish_form_readings.h).",
           '#include "dictionary/finnish_form_readings.h"',
           '#include "dictionary/form_row_index.h"',
           "",
           "namespace quorva {",
           "",
           "constexpr FormReading FinnishFormReadings[] = {"]
    for w in sorted(rows, key=lambda s: [ord(c) for c in s]):
        verb, rest, flags, form = rows[w]
        out.append(f"    {{{cpp_text(w)}, {cpp_text(verb)}, {cpp_text(rest)}, {flags}, {form}}},")
    out += ["};", "",
            "const size_t FinnishFormReadingCount = sizeof(FinnishFormReadings) / sizeof(FinnishFormReadings[0]);",
            "",
            "namespace {",
            "constexpr size_t kFinnishFormSlots = Form_Row_Capacity(std::size(FinnishFormReadings));",
            "constexpr FormRowSlots<kFinnishFormSlots> kFinnishFormRowSlots =",
            "    Make_Form_Row_Slots<kFinnishFormSlots>(FinnishFormReadings);",
            "}  // namespace",
            "",
            "const FormRowIndex FinnishFormRowIndex = {FinnishFormReadings, kFinnishFormRowSlots.slots.data(),",
            "                                          kFinnishFormSlots - 1, kFinnishFormRowSlots.signs.data()};",
            "", "}  // namespace quorva", ""]
    Path(args.output).write_text("\n".join(out))
    print(f"{len(rows)} forms", file=sys.stderr)


if __name__ == "__main__":
    main()
