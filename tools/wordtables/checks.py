"""Checks of the written word tables: they are read back from the part files
the way the program loads them, and the forms they give are judged by voikko."""

import os

import declension
import verbs as verbs_mod
from declension_rows import ROWS
from nouns import SLOTS4

CASES = {1: ("omanto", "singular"), 2: ("omanto", "plural"), 4: ("osanto", "plural"), 7: ("osanto", "singular"),
         8: ("sisatulento", "singular"), 9: ("sisatulento", "plural")}
STORABLE = (32, 248)  # plain Windows-1252 codes the scrambled section can hold


# The readable source of each word-table part under data/wordtables/.
FILE_NAMES = {
    2: "noun_paradigms.txt",
    3: "noun_paradigms_five_letters.txt",
    4: "verb_paradigms.txt",
    5: "unused.txt",
    6: "irregular_verbs.txt",
    7: "postpositions.txt",
    8: "noun_endings.txt",
    9: "noun_endings_five_letters.txt",
    10: "noun_stems_mode01.txt",
    11: "noun_stems_mode02.txt",
    12: "noun_stems_mode03.txt",
    13: "noun_stems_mode04.txt",
    14: "noun_stems_mode05.txt",
    15: "noun_stems_mode06.txt",
    16: "noun_stems_mode07.txt",
    17: "noun_stems_mode08.txt",
    18: "noun_stems_mode09.txt",
    19: "noun_stems_mode10.txt",
    20: "verb_stems_mode01.txt",
    21: "verb_stems_mode02.txt",
    22: "verb_stems_mode03.txt",
    23: "verb_stems_mode04.txt",
    24: "verb_stems_mode05.txt",
    25: "verb_stems_mode06.txt",
}


def read_parts(folder):
    parts = {}
    for n in range(2, 26):
        with open(os.path.join(folder, FILE_NAMES[n]), encoding="utf-8") as f:
            parts[n] = f.read().split("\n")[:-1]
    return parts


def loaded_tables(parts):
    """The declension's tables as the loader fills them from the parts."""
    par = {}
    for i, line in enumerate(parts[2]):
        par[1 + i] = line
    for i, line in enumerate(parts[3]):
        par[1951 + i] = line
    return declension.Tables("".join(parts[8]), "".join(parts[9]), par)


def verb_table(parts):
    return verbs_mod.FIRST_ENTRY + "".join(parts[4])


def form_ok(voikko, form, lemma, case, number):
    for a in voikko.analyze(form):
        if a.get("BASEFORM") == lemma and a.get("SIJAMUOTO") == case and a.get("NUMBER") == number \
                and not a.get("POSSESSIVE") and a.get("COMPARISON") in (None, "positive"):
            return True
    return False


def structure(parts):
    """Hard rules of the format; returns a list of faults."""
    faults = []
    for n, lines in parts.items():
        term = "**" if n == 2 else "***"
        if not lines or not lines[-1].startswith(term):
            faults.append("part %d does not end with its terminator" % n)
        if any(l.startswith(term) for l in lines[:-1]):
            faults.append("part %d has a terminator before its end" % n)
        for l in lines:
            for c in l:
                code = ord(c) if ord(c) < 256 else -1
                if not STORABLE[0] <= code <= STORABLE[1]:
                    faults.append("part %d holds the character %r" % (n, c))
                    break
    e4 = "".join(parts[8])
    if len(e4) != SLOTS4 * 5 or parts[8][-1] != "****/":
        faults.append("part 8 does not fill slots 1 to %d" % SLOTS4)
    if len(parts[2]) != SLOTS4:
        faults.append("part 2 has %d lines" % len(parts[2]))
    if e4[1276 * 5:1277 * 5] != "ines/" or e4[1430 * 5:1431 * 5] != "lupa/":
        faults.append("slots 1277 and 1431 are not ines and lupa")
    e5 = "".join(parts[9])
    if len(e5) % 6 or len(e5) // 6 != len(parts[3]) or len(parts[3]) > 1050:
        faults.append("parts 3 and 9 are not aligned")
    for i, line in enumerate(parts[2][:-1]):
        if line.count("#") != 10 or not line.startswith("#"):
            faults.append("paradigm %d does not hold nine forms" % (i + 1))
    for i, line in enumerate(parts[3][:-1]):
        if line.count("#") != 10:
            faults.append("five-letter paradigm %d does not hold nine forms" % (i + 1))
    for line in parts[4][:-1]:
        if not line.startswith("/") or line.count("#") != 7:
            faults.append("verb entry %r does not hold six forms" % line)
    for n in range(10, 26):
        data = "".join(parts[n][:-1])
        if data and not (data.startswith("/") and data.endswith("/")):
            faults.append("part %d: pairs do not begin and end with /" % n)
    return faults


def noun_figures(voikko, words, tables, population):
    """Share of the population whose genitive, partitive and illative (the
    three singular forms, and all six with the plurals) are right, through the
    tables alone and through the whole declension."""
    out = {}
    for label, rows, exits in (("tables", False, False), ("declension", True, True)):
        right3 = right6 = 0
        per_slot = {k: 0 for k in CASES}
        for w in population:
            s, c = declension.decline(w, tables, rows=rows, exits=exits)
            f = declension.forms(w, s, c)
            ok = {k: bool(f) and form_ok(voikko, f[k], w, *CASES[k]) for k in CASES}
            for k in CASES:
                per_slot[k] += ok[k]
            right3 += ok[1] and ok[7] and ok[8]
            right6 += all(ok.values())
        n = len(population)
        out[label] = (right3 / n, right6 / n, {k: v / n for k, v in per_slot.items()})
    return out


def verb_figures(verbs, table, population):
    right = full = 0
    for v in population:
        f = verbs_mod.verb_forms(v.text, table)
        s = v.score(f)
        right += s
        full += s == 7
    return right / (7 * len(population)), full / len(population)


def open_slot_forms(voikko):
    """The row values chosen for the listed words, each joined to an example
    word less the row's cut and judged by voikko."""
    examples = {
        ("A1", 1): ("rae", 3, "omanto", "singular"), ("A1", 8): ("rae", 3, "sisatulento", "singular"),
        ("A14", 9): ("kaksi", 4, "sisatulento", "plural"), ("A15", 2): ("viisi", 4, "omanto", "plural"),
        ("A23", 4): ("hiili", 4, "osanto", "plural"), ("A23", 7): ("hiili", 4, "osanto", "singular"),
        ("A27", 7): ("muutama", 4, "osanto", "singular"), ("A61", 7): ("puhelin", 4, "osanto", "singular"),
        ("A98", 2): ("korvaus", 4, "omanto", "plural"), ("B24", 4): ("ruiske", 4, "osanto", "plural"),
        ("B24", 7): ("ruiske", 4, "osanto", "singular"), ("B28", 7): ("viisi", 4, "osanto", "singular"),
        ("B33", 7): ("presidentti", 4, "osanto", "singular"), ("B59", 2): ("korea", 3, "omanto", "plural"),
        ("B62", 4): ("prosentti", 4, "osanto", "plural"), ("B62", 7): ("prosentti", 4, "osanto", "singular"),
        ("B77", 7): ("raskas", 3, "osanto", "singular"), ("B77", 9): ("raskas", 3, "sisatulento", "plural"),
        ("B98", 3): ("patsas", 3, "nimento", "plural"), ("B99", 7): ("Mikaeli", 3, "osanto", "singular"),
        ("B104", 9): ("taivas", 4, "sisatulento", "plural"), ("B19", 3): ("hirveä", 4, "nimento", "plural"),
        ("A1", 3): ("rae", 3, "nimento", "plural"),
    }
    stems = {("A12", 6): ("kausi", 4, "plural"), ("A15", 6): ("viisi", 4, "plural"), ("A16", 6): ("veli", 4, "plural"),
             ("A36", 6): ("selkä", 3, "plural"), ("A38", 5): ("yhteys", 4, "singular"),
             ("B54", 5): ("lanko", 4, "singular"), ("B59", 6): ("korea", 3, "plural"),
             ("B69", 5): ("kevät", 4, "singular"), ("B80", 6): ("kymmenen", 3, "plural"),
             ("B104", 5): ("taivas", 4, "singular"), ("A1", 5): ("rae", 3, "singular")}
    rows = {r[0]: r for r in ROWS}
    results = []
    for (name, slot), (word, cut, case, number) in examples.items():
        form = word[:len(word) - cut] + rows[name][4][slot]
        lemma = word.lower() if name != "B99" else "Mikael"
        ok = form_ok(voikko, form, lemma, case, number) or (name == "B99" and voikko.spell(form))
        results.append((name, slot, form, ok))
    for (name, slot), (word, cut, number) in stems.items():
        stem = word[:len(word) - cut] + rows[name][4][slot]
        case = "sisaolento"
        ok = any(form_ok(voikko, stem + e, word, case, number) for e in ("ssa", "ssä"))
        results.append((name, slot, stem + "-", ok))
    return results


NOUN_FORM_SLOTS = (1, 2, 3, 4, 7, 8, 9)  # full words; slots 5 and 6 are stems that take "ssa"/"ssä"
VERB_SUFFIX = {1: "n", 2: "", 3: "", 4: "", 5: "", 6: "", 7: "n"}  # what makes each verb slot a word


def spelled_forms(voikko, tables, verb_table, nouns, verbs):
    """Every form that the written tables and the declension build for the
    given nouns and adjectives (nine slots) and verbs (seven slots), judged
    by voikko's spelling alone. Returns (forms checked, [(word, slot, form)]
    of the ones voikko rejects)."""
    checked = 0
    rejected = []
    for w in nouns:
        s, c = declension.decline(w, tables)
        f = declension.forms(w, s, c)
        if not f:
            continue
        back = declension_back(w)
        for k in range(1, 10):
            checked += 1
            if k in NOUN_FORM_SLOTS:
                if not voikko.spell(f[k]):
                    rejected.append((w, k, f[k]))
                continue
            # A stem is right when the inessive or the essive built on it is
            # a word (the plural stem keeps the strong grade of "äiteinä").
            tries = [f[k] + e for e in (("ssa", "na") if back else ("ssä", "nä"))]
            if not any(voikko.spell(t) for t in tries):
                rejected.append((w, k, tries[0]))
    for v in verbs:
        f = verbs_mod.verb_forms(v, verb_table)
        if not f:
            continue
        for k in range(1, 8):
            form = f[k] + VERB_SUFFIX[k]
            checked += 1
            if not voikko.spell(form):
                rejected.append((v, k, form))
    return checked, rejected


def declension_back(word):
    """Back vowels decide the ending's harmony when the word's last harmony
    vowel is a, o or u."""
    for ch in reversed(word.lower()):
        if ch in "aou":
            return True
        if ch in "äöy":
            return False
    return False


NOUN_OR_VERB_CLASSES = ("nimisana", "laatusana", "nimisana_laatusana", "teonsana")


def frequent_base_forms(voikko, path, nouns_wanted, verbs_wanted):
    """The most frequent nouns and adjectives and verbs of a frequency list
    (one word a line, commonest first) that voikko knows as base forms."""
    nouns, verbs = [], []
    with open(path, encoding="utf-8") as f:
        for line in f:
            w = line.strip()
            if not w or not w.isalpha() or not w.islower():
                continue
            analyses = voikko.analyze(w)
            # A word that is also a pronoun, an adverb or a prefix ("minä",
            # "perin", "pikku") may take no endings at all: left out.
            if any(a.get("CLASS") not in NOUN_OR_VERB_CLASSES for a in analyses):
                continue
            for a in analyses:
                if a.get("BASEFORM") != w:
                    continue
                if a.get("CLASS") == "teonsana" and a.get("MOOD") == "A-infinitive" and len(verbs) < verbs_wanted:
                    verbs.append(w)
                    break
                if a.get("CLASS") in ("nimisana", "laatusana", "nimisana_laatusana") and \
                        a.get("SIJAMUOTO") == "nimento" and a.get("NUMBER") == "singular" and \
                        len(nouns) < nouns_wanted:
                    nouns.append(w)
                    break
            if len(nouns) >= nouns_wanted and len(verbs) >= verbs_wanted:
                break
    return nouns, verbs
