#!/usr/bin/python3
"""Writes the word tables of the messages file as readable UTF-8 sources,
data/wordtables/part02.txt to part25.txt, and checks them.

Run by hand (not in the build); needs /usr/bin/python3 with the Debian
python3-libvoikko module, and the sources that fetch_sources.sh prepares:

    tools/wordtables/fetch_sources.sh /tmp/quorva-wordtables
    /usr/bin/python3 tools/wordtables/generate.py --work /tmp/quorva-wordtables

Every form the written tables build for the most frequent nouns, adjectives
and verbs is judged by voikko at the end; the same check runs alone on the
committed tables with

    /usr/bin/python3 tools/wordtables/generate.py --check

Each part file holds the plain lines of its part in order, the part's
terminator line last; the messages-file writer adds the line passed over
after each terminator, scrambles and encodes."""

import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import checks  # noqa: E402
import declension  # noqa: E402
import english_verbs  # noqa: E402
import nouns  # noqa: E402
import postpositions  # noqa: E402
import sources  # noqa: E402
import stems  # noqa: E402
import verbs  # noqa: E402

TOP = 5000


REPORT = []


def log(msg, figure=False):
    print(msg, flush=True)
    if figure:
        REPORT.append(msg)


def paradigm_parts(slots4, entries5):
    e4, e5, par = nouns.build_tables(slots4, entries5)
    fixed = declension.Tables.FIXED
    part2 = [fixed.get(n, par[n]) for n in range(1, nouns.SLOTS4)] + ["**"]
    part8 = ["".join(e4[i:i + 20]) for i in range(0, len(e4), 20)] + ["****/"]
    part3 = [par[1951 + i] for i in range(len(entries5))] + ["***"]
    part9 = ["".join(e5[i:i + 16]) for i in range(0, len(e5), 16)] + ["*****/"]
    return part2, part3, part8, part9


# Share of the forms that the tables build for the most frequent words which
# voikko may reject (indeclinable words and verbs of one person among them)
# before the generator calls the tables faulty.
MAX_REJECTED_SHARE = 0.05


def spelling_check(voikko, tables, verb_table, nouns, verbs):
    """Every form the written tables build for the given words, judged by
    voikko; logs the share rejected and examples, and returns the faults."""
    checked, rejected = checks.spelled_forms(voikko, tables, verb_table, nouns, verbs)
    share = len(rejected) / max(checked, 1)
    log("spelling: %d forms of %d nouns and adjectives and %d verbs, %d (%.1f %%) rejected by voikko" %
        (checked, len(nouns), len(verbs), len(rejected), 100 * share), True)
    log("  rejected, first of them: " + ", ".join("%s %d %s" % r for r in rejected[:40]), True)
    if share > MAX_REJECTED_SHARE:
        return ["the tables build %d forms that voikko rejects (%.1f %%)" % (len(rejected), 100 * share)]
    return []


def check_only(out):
    """The spelling check over the written tables alone, with the most
    frequent words of the dictionary's Finnish frequency list: needs voikko
    but none of the generator's sources."""
    import libvoikko
    voikko = libvoikko.Voikko("fi")
    written = checks.read_parts(out)
    faults = checks.structure(written)
    freq = os.path.join(HERE, "..", "..", "data", "dictionary", "finnish_frequency.txt")
    nouns_, verbs_ = checks.frequent_base_forms(voikko, freq, TOP, 1000)
    faults += spelling_check(voikko, checks.loaded_tables(written), checks.verb_table(written), nouns_, verbs_)
    for f in faults:
        log("FAULT: " + f)
    return 1 if faults else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--work", default="/tmp/quorva-wordtables", help="folder prepared by fetch_sources.sh")
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "data", "wordtables"))
    ap.add_argument("--tests", default=os.path.join(HERE, "..", "..", "tests", "lexicon", "wordtables", "fixtures"),
                    help="where the stem-pair examples for the tests go")
    ap.add_argument("--fresh", action="store_true", help="generate the word forms again, ignoring the cache")
    ap.add_argument("--check", action="store_true",
                    help="only check the written tables against voikko (no sources needed)")
    args = ap.parse_args()
    out = os.path.abspath(args.out)
    if args.check:
        return check_only(out)
    os.makedirs(out, exist_ok=True)
    os.makedirs(args.tests, exist_ok=True)
    t0 = time.time()

    work = sources.Work(args.work)
    voikko = sources.Voikko()
    lexicon = sources.read_lexicon(work)
    lemma_freq, form_score = sources.lemma_frequencies(work, voikko)
    log("lexicon %d entries, %d frequent base forms" % (len(lexicon), len(lemma_freq)))

    # Nouns and adjectives: parts 2, 3, 8 and 9.
    words = nouns.collect_words(work, voikko, lexicon, lemma_freq, form_score, cache=not args.fresh)
    stored = {w.text: nouns.preferred_forms(w, form_score) for w in words.values()}
    log("nouns and adjectives: %d (%.0f s)" % (len(words), time.time() - t0))
    chosen = nouns.choose_four_letter(words, stored, nouns.SLOTS4 - 1)
    slots4 = nouns.layout_four_letter(chosen)
    e4, _, par = nouns.build_tables(slots4, [])
    tables4 = declension.Tables("".join(e4) + "****/", "", par)
    entries5 = nouns.choose_five_letter(words, stored, tables4, nouns.SLOTS5 - 1)
    part2, part3, part8, part9 = paradigm_parts(slots4, entries5)
    log("four-letter slots %d (three-letter entries among them %d), five-letter entries %d" %
        (sum(1 for s in slots4[1:] if s and s[0]), sum(1 for s in slots4[1:] if s and s[0].startswith(nouns.FILLER)),
         len(entries5)), True)

    # Verbs: part 4; part 5 is read and dropped.
    vs = verbs.collect_verbs(work, voikko, lexicon, lemma_freq, form_score, cache=not args.fresh)
    entries = verbs.choose_entries(vs)
    part4 = entries + ["***"]
    part5 = ["***"]
    log("verbs %d, verb entries %d" % (len(vs), len(entries)), True)

    # English irregular verbs and Finnish postpositions: parts 6 and 7.
    irregular = english_verbs.irregular_verbs(work.en_irregular, work.verb_exc)
    part6 = english_verbs.render(irregular)
    posts = postpositions.postpositions(work, voikko)
    part7 = postpositions.render(posts)
    log("irregular verbs %d, postpositions %d" % (len(irregular), len(posts)), True)

    # Stem-change pairs: parts 10 to 25.
    def noun_base(c):
        return any(a.get("BASEFORM") == c and a.get("CLASS") in nouns.NOUN_CLASSES and
                   a.get("SIJAMUOTO") == "nimento" and a.get("NUMBER") == "singular" for a in voikko.analyze(c))

    def verb_base(c):
        return any(a.get("BASEFORM") == c and a.get("CLASS") == "teonsana" and a.get("MOOD") == "A-infinitive"
                   for a in voikko.analyze(c))

    noun_pairs = stems.choose_pairs(words, stems.NOUN_MODES, stems.noun_mode_forms, stems.FIXED_NOUN, noun_base)
    verb_pairs = stems.choose_pairs(vs, stems.VERB_MODES, stems.verb_mode_forms, stems.FIXED_VERB, verb_base)
    stem_parts = {}
    for mode in range(1, 11):
        ps = noun_pairs.get(mode, [])
        stem_parts[9 + mode] = stems.render(ps) if ps or mode == 10 else ["/", "***"]
    for mode in range(1, 7):
        stem_parts[19 + mode] = stems.render(verb_pairs.get(mode, [])) if verb_pairs.get(mode) else ["/", "***"]
    log("stem pairs by mode: nouns %s, verbs %s" % ({m: len(p) for m, p in noun_pairs.items()},
                                                   {m: len(p) for m, p in verb_pairs.items()}), True)

    # One real form and its base for every pair, for the tests.
    examples = []
    for table, pairs, items, modes, forms_of in (
            ("noun", noun_pairs, words, stems.NOUN_MODES, stems.noun_mode_forms),
            ("verb", verb_pairs, vs, stems.VERB_MODES, stems.verb_mode_forms)):
        for mode, ps in pairs.items():
            kind, lo, hi = modes[mode]
            best = {}
            for base, it in sorted(items.items(), key=lambda kv: -kv[1].weight):
                for f in sorted(forms_of(it, kind)):
                    p = stems.pair_for(f, base, lo, hi)
                    if p is not None and p not in best:
                        best[p] = (f, base)
            for p in ps:
                examples.append("%s\t%d\t%s\t%s\t%s\t%s" % ((table, mode) + p + best[p]))

    parts = {2: part2, 3: part3, 4: part4, 5: part5, 6: part6, 7: part7, 8: part8, 9: part9}
    parts.update(stem_parts)
    for n, lines in parts.items():
        with open(os.path.join(out, checks.FILE_NAMES[n]), "w", encoding="utf-8", newline="\n") as f:
            f.write("".join(line + "\n" for line in lines))
    with open(os.path.join(args.tests, "stem_pair_examples.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("# table, mode, form ending, base ending, a real form, its base form (checked with voikko)\n")
        f.write("".join(line + "\n" for line in examples))
    log("written to %s (%.0f s)" % (out, time.time() - t0))

    # Checks over the files as written.
    written = checks.read_parts(out)
    faults = checks.structure(written)
    tables = checks.loaded_tables(written)
    freq_nouns = sorted({b for (b, c) in lemma_freq if c in nouns.NOUN_CLASSES},
                        key=lambda b: -sum(lemma_freq.get((b, c), 0.0) for c in nouns.NOUN_CLASSES))
    population = nouns.real_base_forms(voikko, freq_nouns)[:TOP]
    figures = checks.noun_figures(voikko, words, tables, population)
    for label, (r3, r6, per) in figures.items():
        log("%s: %d most frequent nouns and adjectives: genitive, partitive and illative singular right %.1f %%, "
            "with the plurals %.1f %%; per slot %s" %
            (label, len(population), 100 * r3, 100 * r6, {k: round(100 * v, 1) for k, v in per.items()}), True)
    top_verbs = sorted(vs.values(), key=lambda v: -v.weight)[:1000]
    vr, vf = checks.verb_figures(vs, checks.verb_table(written), top_verbs)
    log("verbs: 1000 most frequent, forms right %.1f %%, all seven right %.1f %%" % (100 * vr, 100 * vf), True)
    for table, pairs, is_base in (("noun", noun_pairs, noun_base), ("verb", verb_pairs, verb_base)):
        items = words if table == "noun" else vs
        modes = stems.NOUN_MODES if table == "noun" else stems.VERB_MODES
        forms_of = stems.noun_mode_forms if table == "noun" else stems.verb_mode_forms
        checked = bad = 0
        for mode, ps in pairs.items():
            kind, lo, hi = modes[mode]
            pset = set(ps)
            for base, it in items.items():
                for f in forms_of(it, kind):
                    p = stems.pair_for(f, base, lo, hi)
                    if p in pset:
                        checked += 1
                        if not is_base(stems.apply_pair(f, *p)):
                            bad += 1
        log("%s stem pairs: %d bases built from real forms, %d not a real base form" % (table, checked, bad), True)
        if bad:
            faults.append("%s stem pairs build %d bases that are no base forms" % (table, bad))
    faults += spelling_check(voikko, tables, checks.verb_table(written), population,
                             [v.text for v in top_verbs])
    for name, slot, form, ok in checks.open_slot_forms(voikko):
        if not ok:
            faults.append("listed-word row %s slot %d gives %s, which voikko rejects" % (name, slot, form))
    # Forms of the whole-word rows and the verb corrections ("nuo", the plural
    # of the pronoun "tuo", is its own base form to voikko).
    for form, lemma, case, number in (("nuo", "nuo", "nimento", "plural"), ("öihin", "yö", "sisatulento", "plural"),
                                      ("kerrat", "kerta", "nimento", "plural")):
        if not checks.form_ok(voikko, form, lemma, case, number):
            faults.append("whole-word form %s of %s rejected" % (form, lemma))
    for form, kind, number in (("irrottu", "past_passive", "singular"), ("irronneet", "past_active", "plural")):
        if not any(a.get("PARTICIPLE") == kind and a.get("NUMBER") == number and "(irrota)" in a.get("WORDBASES", "")
                   for a in voikko.analyze(form)):
            faults.append("verb correction form %s rejected" % form)
    for f in faults:
        log("FAULT: " + f, True)
    with open(os.path.join(out, "figures.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(line + "\n" for line in REPORT))
    log("done in %.0f s" % (time.time() - t0))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
