"""Finnish verbs: their forms, and the verb paradigms keyed by the last four
to six letters of the infinitive, chosen for the forms the declension really
makes of them (the verb-table lookup and its corrections)."""

import json
import os

from morphology import Generator, without_clitics
from verb_rows import ROWS

FIRST_ENTRY = "/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#"
VOWELS = "aeiouyäö"
# Slots of the verb table: 1 present stem, 2 past stem, 3 passive past
# participle, 4 and 5 active past participle singular and plural, 6 passive
# past, 7 conditional stem.
SLOT_WEIGHT = {1: 1.0, 2: 1.0, 3: 1.0, 4: 1.0, 5: 1.0, 6: 1.0, 7: 1.0}


def active_participle(verb):
    """The active past participle singular by the infinitive's ending."""
    back = verb.endswith("a")
    u = "u" if back else "y"
    if verb.endswith(("da", "dä")):
        return verb[:-2] + "n" + u + "t"
    if verb.endswith(("ta", "tä")) and len(verb) > 2:
        if verb[-3] in VOWELS:
            return verb[:-2] + "nn" + u + "t"
        return verb[:-2] + "s" + u + "t"
    if verb[-3:-1] in ("ll", "rr", "nn"):
        return verb[:-1] + u + "t"
    return verb[:-1] + "n" + u + "t"


class Verb:
    __slots__ = ("text", "weight", "ok", "stored")

    def __init__(self, text, weight, ok, stored):
        self.text = text
        self.weight = weight
        self.ok = ok  # {slot: set of right full forms}
        self.stored = stored  # [None, f1..f7] full forms to store

    def score(self, full):
        if full is None:
            return 0.0
        return sum(SLOT_WEIGHT[k] for k in range(1, 8) if full[k] in self.ok.get(k, ()))


def _participle_ok(voikko, form, verb, number):
    for a in voikko.analyze(form):
        if a.get("PARTICIPLE") in ("past_active", "past_passive") and "(%s)" % verb in a.get("WORDBASES", "") \
                and a.get("SIJAMUOTO") == "nimento" and a.get("NUMBER") == number:
            return a.get("PARTICIPLE")
    return None


def collect_verbs(work, voikko, lexicon, lemma_freq, form_score, cache=True):
    path = os.path.join(work.cache, "verb_forms.json")
    lemmas = sorted({e.word for e in lexicon if e.wclass == "verb" and "=" not in e.word})
    if cache and os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            gen = {k: {n: set(v) for n, v in d.items()} for k, d in json.load(f).items()}
    else:
        gen = Generator(work.foma_net).verb_forms(lemmas)
        with open(path, "w", encoding="utf-8") as f:
            json.dump({k: {n: sorted(v) for n, v in d.items()} for k, d in gen.items()}, f, ensure_ascii=False)
    freq = {}
    for (base, cls), s in lemma_freq.items():
        if cls == "teonsana":
            freq[base] = freq.get(base, 0.0) + s
    verbs = {}
    for v in lemmas:
        g = gen.get(v, {})
        if any(n not in g for n in ("pres1", "past1", "cond1", "pass_past")):
            continue
        g = {n: without_clitics(s) for n, s in g.items()}

        def stems(name):
            return {f[:-1] for f in g[name] if f.endswith("n")}

        def best(cands):
            return min(cands, key=lambda f: (-form_score.get(f + "n", 0.0), len(f), f)) if cands else None

        # The past stem is the third person's (strong grade: "auttoi"); the
        # first person's stem ("autoi") counts as right too.
        past3 = set(g.get("past3", ()))
        ok = {1: stems("pres1"), 2: stems("past1") | past3, 7: stems("cond1"), 6: set(g["pass_past"])}
        cands = [active_participle(v)]
        if v.endswith(("taa", "tää")) and len(v) > 4:
            cands.append(v[:-3] + ("nnut" if v.endswith("a") else "nnyt"))
        valid = [p for p in cands if _participle_ok(voikko, p, v, "singular") == "past_active"]
        if not valid:
            continue
        pp = max(valid, key=lambda p: form_score.get(p, 0.0))
        ok[4] = set(valid)
        ok[5] = {p[:-2] + "eet" for p in valid}
        passive = {p[:-3] + ("u" if v.endswith("a") else "y") for p in ok[6] if p.endswith("iin")}
        ok[3] = {p for p in passive if _participle_ok(voikko, p, v, "singular") == "past_passive"}
        if not all(ok[k] for k in range(1, 8)):
            continue
        stored = [None, best(ok[1]), best(past3) if past3 else best(ok[2]), best(ok[3]), pp, pp[:-2] + "eet",
                  min(ok[6], key=lambda f: (-form_score.get(f, 0.0), len(f), f)), best(ok[7])]
        f = freq.get(v, 0.0)
        verbs[v] = Verb(v, f ** 0.5 + 0.002, ok, stored)
    return verbs


def verb_slots(verb, table):
    """The seven slots and the cut that the declension gives a verb."""
    slots = [""] * 8
    mark, cut = 0, 4
    low = verb.lower()
    if len(verb) > 5:
        p = table.find("/" + low[-6:] + "#") + 1
        if p:
            mark, cut = p, 6
    if not mark and len(verb) > 4:
        p = table.find("/" + low[-5:] + "#") + 1
        if p:
            mark, cut = p, 5
    if not mark:
        p = table.find("/" + low[-4:] + "#") + 1
        if p:
            mark = p
    if mark:
        start = mark - 1 + cut + 2
        for k in range(1, 7):
            h = table.find("#", start)
            if h < 0:
                break
            slots[k] = table[start:h]
            start = h + 1
        vowel = "u" if verb.endswith("a") else "y"
        if verb.endswith("estä"):
            slots[6] = "estiin"
        slots[7] = slots[3]
        if len(slots[6]) >= 3:
            slots[3] = slots[6][:-3] + vowel
    for no, kind, lits, endings, setcut, computed in ROWS:
        if kind == "ends":
            hit = any(verb.endswith(l) for l in lits)
        elif kind == "lower":
            hit = low in lits
        elif kind == "is":
            hit = verb in lits
        elif kind == "last4in":
            hit = verb[-4:] in lits
        elif kind == "slot6":
            hit = slots[6] in lits
        else:
            hit = False  # rows that need a plural subject
        if not hit:
            continue
        if computed:
            if len(slots[6]) >= 3:
                slots[3] = slots[6][:-3] + computed[-1]
        for k, e in endings.items():
            slots[k] = e
        if setcut is not None:
            cut = setcut
    _two_syllable_a_verb_past(verb, slots, cut)
    return slots, cut


def _two_syllable_a_verb_past(verb, slots, cut):
    """A verb of two syllables in -aa whose first vowel is a makes its past
    in -oi (antoi, auttoi, alkoi), as the declension sets it after the rows."""
    low = verb.lower()
    if len(low) < 4 or not low.endswith("aa") or cut < 2 or cut > len(low):
        return
    stem = low[:-2]
    groups = [i for i, ch in enumerate(stem) if ch in VOWELS and (i == 0 or stem[i - 1] not in VOWELS)]
    if len(groups) != 1 or stem[groups[0]] != "a":
        return
    past = slots[2]
    if not past.endswith("i") or past.endswith(("oi", "si")):
        return
    slots[2] = (verb[:-2] + "oi")[len(verb) - cut:]


def verb_forms(verb, table):
    slots, cut = verb_slots(verb, table)
    if cut > len(verb):
        return None
    stem = verb[:len(verb) - cut]
    return [None] + [stem + slots[k] for k in range(1, 8)]


def _entry(verb, key_len, cut):
    """The entry keyed by the verb's last key_len letters whose forms follow
    the verb less its last `cut` letters (a correction may set a cut other
    than the key's), or None when a form changes letters before them."""
    stem = verb.text[:len(verb.text) - cut]
    f = verb.stored
    order = (1, 2, 7, 4, 5, 6)  # present, past, conditional, participles, passive
    parts = []
    for k in order:
        if not f[k].startswith(stem):
            return None
        parts.append(f[k][len(stem):])
    if any("#" in p or "/" in p for p in parts):
        return None
    return "/" + verb.text[-key_len:] + "#" + "#".join(parts) + "#"


def choose_entries(verbs, min_gain=0.01):
    """Keys of four letters for every ending, then five- and six-letter keys
    where they get words right that the shorter key gets wrong. A key of n
    letters is probed only by verbs of n letters or more, so it touches no
    verb but those that end in it."""
    entries = {}

    def table():
        return FIRST_ENTRY + "".join(entries[k] for k in sorted(entries, key=lambda k: (len(k), k)))

    for n in (4, 5, 6):
        groups = {}
        for v in verbs.values():
            if len(v.text) >= n:
                groups.setdefault(v.text[-n:], []).append(v)
        base = table()
        for key, vs in sorted(groups.items()):
            if "/" + key + "#" in FIRST_ENTRY:
                continue
            cur = sum(v.weight * v.score(verb_forms(v.text, base)) for v in vs)
            best = (cur + (min_gain if n > 4 else 1e-9), None)
            seen = set()
            cands = []
            for v in sorted(vs, key=lambda x: -x.weight)[:5]:
                for c in sorted({n, 3, 4, 5, 6}):
                    if c <= len(v.text):
                        cands.append(_entry(v, n, c))
            for e in cands:
                if e is None or e in seen:
                    continue
                seen.add(e)
                t = e + base  # the new key is found first
                val = sum(x.weight * x.score(verb_forms(x.text, t)) for x in vs)
                if val > best[0]:
                    best = (val, e)
            if best[1]:
                entries[key] = best[1]
    return [entries[k] for k in sorted(entries, key=lambda k: (len(k), k))]
