"""Nouns and adjectives: the words the tables are chosen for, their true forms,
and the choice of the ending slots and paradigms.

A word's forms are kept as sets (every form the morphology allows), so that a
paradigm counts as right for a word when each of its forms is one of the
word's allowed forms. The stored paradigm takes the commonest variants."""

import heapq
import json
import os
import re

import declension
from morphology import Generator

# Slot number -> the generated form set it is checked against, and how a slot
# value is turned into a full form for the check.
SLOT_FORMS = {1: "gen_sg", 2: "gen_pl", 3: "nom_pl", 4: "par_pl", 5: "ine_sg", 6: "ine_pl", 7: "par_sg",
              8: "ill_sg", 9: "ill_pl"}
# What a slot is worth: genitive, partitive and illative count fully; the
# stems and the nominative plural, which the program derives from slots 1
# and 9, a little.
SLOT_WEIGHT = {1: 1.0, 2: 1.0, 3: 0.3, 4: 1.0, 5: 0.3, 6: 0.3, 7: 1.0, 8: 1.0, 9: 1.0}
KEY_SLOTS = (1, 2, 4, 7, 8, 9)
FILLER = "_"
# Weight of the forms a table gives by itself, beside what the listed-word
# rows of the declension make of them.
TABLE_ALONE_SHARE = 0.02
SLOTS4 = 1711  # four-letter slots of the file, terminator included
SLOTS5 = 1050  # five-letter slots at most, terminator included
PINNED = {1277: "ines", 1431: "lupa"}
NOUN_CLASSES = ("nimisana", "laatusana", "nimisana_laatusana")
WORDBASE = re.compile(r"\+([^+(]*)\(([^)]*)\)")

# Order of preference between variants no frequency decides.
GEN_PL_PREF = ("jen", "iden", "sten", "ien", "ten", "den", "tten", "in")


class Word:
    __slots__ = ("text", "weight", "forms", "freq")

    def __init__(self, text, weight, forms, freq):
        self.text = text
        self.weight = weight
        self.forms = forms  # {form name: set}
        self.freq = freq

    def valid(self, k, form):
        name = SLOT_FORMS[k]
        s = self.forms.get(name, ())
        if k in (5, 6):
            return (form + "ssa") in s or (form + "ssä") in s
        return form in s

    def score(self, full):
        """Weighted count of right forms (full: list of 10, index 0 unused)."""
        if full is None:
            return 0.0
        return sum(SLOT_WEIGHT[k] for k in range(1, 10) if self.valid(k, full[k]))

    def key_right(self, full):
        if full is None:
            return 0
        return sum(1 for k in KEY_SLOTS if self.valid(k, full[k]))


def _stem_of(forms):
    return {f[:-3] for f in forms if f.endswith(("ssa", "ssä"))}


def preferred_forms(word, form_score):
    """The nine forms to store for one word: the commonest variant of each,
    the illative plural chosen so that the plural stem derived from it is
    right, the genitive plural by the usual preference."""
    out = [None] * 10
    for k in range(1, 10):
        name = SLOT_FORMS[k]
        cand = sorted(word.forms.get(name, ()))
        if k in (5, 6):
            cand = sorted(_stem_of(cand))
        if not cand:
            return None

        def key(f):
            pref = 0
            if k == 2:
                pref = next((i for i, e in enumerate(GEN_PL_PREF) if f.endswith(e)), 9)
            if k == 9:
                stem = f[:-3] if f.endswith("hin") else f[:-2]
                pref = 0 if word.valid(6, stem) else 1
            return (pref if k == 9 else 0, -form_score.get(f, 0.0), pref, len(f), f)

        out[k] = min(cand, key=key)
    return out


def collect_words(work, voikko, lexicon, lemma_freq, form_score, cache=True):
    """The nouns and adjectives the tables serve: the lexicon's, and the
    frequent ones (compounds among them, declined by their last part)."""
    path = os.path.join(work.cache, "noun_forms.json")
    lex = {}
    for e in lexicon:
        if e.wclass in ("noun", "adjective"):
            lex.setdefault(e.word.replace("=", ""), e.word)
    # Frequent base forms that voikko reads as nouns or adjectives.
    freq = {}
    for (base, cls), s in lemma_freq.items():
        if cls in NOUN_CLASSES and base.isalpha() and base == base.lower():
            freq[base] = freq.get(base, 0.0) + s
    heads = {}
    for base in freq:
        if base in lex:
            heads[base] = ("", lex[base])
            continue
        for a in voikko.analyze(base):
            if a.get("BASEFORM") != base or a.get("CLASS") not in NOUN_CLASSES:
                continue
            if a.get("SIJAMUOTO") != "nimento" or a.get("NUMBER") != "singular" or a.get("PARTICIPLE"):
                continue
            parts = WORDBASE.findall(a.get("WORDBASES", ""))
            if not parts:
                continue
            head = parts[-1][1]
            plain = head.replace("=", "")
            if head and base.endswith(plain) and plain in lex and len(plain) >= 3:
                heads[base] = (base[:-len(plain)], lex[plain])
                break
    for w, lemma in lex.items():
        heads.setdefault(w, ("", lemma))
    lemmas = sorted({h for _, h in heads.values()})
    if cache and os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            gen = {k: {n: set(v) for n, v in d.items()} for k, d in json.load(f).items()}
    else:
        gen = Generator(work.foma_net).noun_forms(lemmas)
        with open(path, "w", encoding="utf-8") as f:
            json.dump({k: {n: sorted(v) for n, v in d.items()} for k, d in gen.items()}, f, ensure_ascii=False)
    words = {}
    for w, (prefix, lemma) in heads.items():
        g = gen.get(lemma)
        if not g or any(SLOT_FORMS[k] not in g for k in KEY_SLOTS):
            continue
        fs = {n: {prefix + x for x in v} for n, v in g.items()}
        if w not in fs.get("nom_sg", {w}):
            continue
        f = freq.get(w, 0.0)
        words[w] = Word(w, f ** 0.5 + 0.002, fs, f)
    return words


def real_base_forms(voikko, words):
    """Words that voikko reads as the nominative singular of a noun or
    adjective (no participle): the honest population for the checks."""
    out = []
    for w in words:
        for a in voikko.analyze(w):
            if (a.get("BASEFORM") == w and a.get("CLASS") in NOUN_CLASSES and a.get("SIJAMUOTO") == "nimento"
                    and a.get("NUMBER") == "singular" and not a.get("PARTICIPLE")
                    and not a.get("POSSESSIVE") and not a.get("FOCUS") and not a.get("KYSYMYSLIITE")):
                out.append(w)
                break
    return out


# ---------------------------------------------------------------------------
# Choosing the tables.


def _paradigm(forms, cut, word):
    """Slot texts that give `forms` from `word` less its last `cut` letters,
    or None when a form does not keep that stem."""
    stem = word[:len(word) - cut]
    out = [""] * 10
    for k in range(1, 10):
        if not forms[k].startswith(stem):
            return None
        out[k] = forms[k][len(stem):]
    return out


def element_text(slots):
    return "#" + "#".join(slots[1:10]) + "#"


class TailSolver:
    """All words that share their last three letters: the entries ending in
    those letters decide them, and nothing else does, so the tail can be
    solved alone."""

    def __init__(self, tail, words, stored):
        self.tail = tail
        self.words = words  # list of Word
        self.stored = stored  # {word: preferred forms}
        self.by4 = {}
        for w in words:
            if len(w.text) >= 4:
                self.by4.setdefault(w.text[-4:], []).append(w)

    def _score(self, w, slots, cut, mark):
        """What the declension makes of the word, rows included; the forms
        of the table alone count a little too, so that a table right by
        itself wins over one that only the rows put right."""
        total = 0.0
        for rows, share in ((True, 1.0), (False, TABLE_ALONE_SHARE)):
            s = list(slots)
            if mark:
                declension.harmonise_to_word(w.text, s, cut)
            declension.derive(s)
            c, m = cut, mark
            if rows:
                s, c, m = declension.apply_rows(w.text, s, c, m)
            if not s[1] and m == 0:
                s, c = declension.generic(w.text)
            if c == 5:
                c = 4
            total += share * w.score(declension.forms(w.text, s, c))
        return w.weight * total

    def value_with(self, w, p4, head):
        """Score of word w when its own 4-letter entry has slots p4 (or None)
        and the tail's first entry has slots `head` (3-letter use)."""
        if p4 is not None and len(w.text) >= 4:
            return self._score(w, p4, 4, 1)
        if head is not None:
            hs = [""] + [x[1:] for x in head[1:]]
            return self._score(w, hs, 3, 1)
        return self._score(w, [""] * 10, 0, 0)

    def candidates4(self, e, limit=6):
        """Paradigm candidates for a 4-letter ending, from its weightiest words."""
        out, seen = [], set()
        for w in sorted(self.by4[e], key=lambda x: -x.weight):
            f = self.stored.get(w.text)
            if f is None:
                continue
            p = _paradigm(f, 4, w.text)
            if p is None or any(FILLER in x or "#" in x or "/" in x for x in p):
                continue
            t = tuple(p)
            if t not in seen:
                seen.add(t)
                out.append(p)
            if len(out) >= limit:
                break
        return out

    def candidates3(self, limit=6):
        """Three-letter paradigms from the tail's weightiest words, each form
        with a leading filler that the three-letter use drops."""
        out, seen = [], set()
        for w in sorted(self.words, key=lambda x: -x.weight):
            f = self.stored.get(w.text)
            if f is None:
                continue
            p = _paradigm(f, 3, w.text)
            if p is None or any(FILLER in x or "#" in x or "/" in x for x in p):
                continue
            p = [""] + [FILLER + x for x in p[1:]]
            if tuple(p) not in seen:
                seen.add(tuple(p))
                out.append(p)
            if len(out) >= limit:
                break
        return out

    def best4(self, e):
        """(value, slots) of the best paradigm for ending e over its words."""
        best = (0.0, None)
        for p in self.candidates4(e):
            v = sum(self.value_with(w, p, None) for w in self.by4[e])
            if v > best[0]:
                best = (v, p)
        return best

    def curve(self, fixed_heads=()):
        """Value of the tail for k = 0, 1, 2 ... 4-letter entries: the list of
        (value, entries in order) and the chosen head."""
        base = sum(self.value_with(w, None, None) for w in self.words)
        curves = [(base, [])]
        b4 = {e: self.best4(e) for e in self.by4}
        heads = [(h, b4[h][1]) for h in sorted(b4, key=lambda e: -b4[e][0])[:12]]
        if fixed_heads:
            heads = [h for h in heads if h[0] in fixed_heads] or [(h, None) for h in fixed_heads]
        else:
            # A three-letter entry of its own (filler in front) may serve the
            # tail's other words better than any four-letter head.
            heads += [(FILLER + self.tail, p) for p in self.candidates3()]
        best_seq = None
        for h, hp in heads:
            if hp is None:
                continue
            # Words without an entry of their own take the head's forms.
            gains = []
            for e, (v, p) in b4.items():
                if e == h or p is None:
                    continue
                fb = sum(self.value_with(w, None, hp) for w in self.by4[e])
                gains.append((v - fb, e, p))
            gains.sort(key=lambda g: -g[0])
            v0 = sum(self.value_with(w, hp if w.text[-4:] == h and len(w.text) >= 4 else None, hp)
                     for w in self.words)
            seq = [(v0, [(h, hp)])]
            total = v0
            chosen = [(h, hp)]
            for g, e, p in gains:
                if g <= 1e-9:
                    break
                total += g
                chosen = chosen + [(e, p)]
                seq.append((total, chosen))
            if best_seq is None:
                best_seq = seq
            else:
                merged = []
                for i in range(max(len(best_seq), len(seq))):
                    a = best_seq[min(i, len(best_seq) - 1)]
                    b = seq[min(i, len(seq) - 1)]
                    merged.append(a if a[0] >= b[0] else b)
                best_seq = merged
        if best_seq:
            curves.extend(best_seq)
        return curves


def choose_four_letter(words, stored, budget):
    """Picks the four-letter entries: per tail a value curve, then the
    entries with the largest gains over all tails until the budget is spent.
    Returns {tail: [(ending, slots), ...]} with each tail's head first."""
    tails = {}
    for w in words.values():
        if len(w.text) >= 3:
            tails.setdefault(w.text[-3:], []).append(w)
    curves = {}
    for t, ws in tails.items():
        fixed = tuple(e for e in PINNED.values() if e.endswith(t))
        curves[t] = TailSolver(t, ws, stored).curve(fixed)
    # Pinned endings take their slots whatever their gain.
    taken = {t: 0 for t in curves}
    used = 0
    for e in PINNED.values():
        t = e[-3:]
        taken[t] = 1
        used += 1
    heap = []
    for t, c in curves.items():
        k = taken[t]
        if k + 1 < len(c):
            heapq.heappush(heap, (-(c[k + 1][0] - c[k][0]), t))
    while heap and used < budget:
        g, t = heapq.heappop(heap)
        if -g <= 1e-9:
            break
        taken[t] += 1
        used += 1
        k = taken[t]
        c = curves[t]
        if k + 1 < len(c):
            heapq.heappush(heap, (-(c[k + 1][0] - c[k][0]), t))
    out = {}
    for t, k in taken.items():
        if k:
            out[t] = curves[t][k][1]
    return out


def layout_four_letter(chosen):
    """Orders the entries into slots 1..1710: every tail's head before the
    tail's other entries, the pinned endings at their slots (each the head of
    its tail), unused slots padded with endings that never match."""
    pin_pos = {e: pos for pos, e in PINNED.items()}
    pinned_tails = {e[-3:] for e in pin_pos}
    heads, rest, late = [], [], []
    for t in sorted(chosen):
        for i, (e, p) in enumerate(chosen[t]):
            if e in pin_pos:
                continue
            if t in pinned_tails:
                late.append((e, p))
            else:
                (heads if i == 0 else rest).append((e, p))
    slots = [None] * SLOTS4
    for e, pos in pin_pos.items():
        t = e[-3:]
        p = next((p for x, p in chosen.get(t, []) if x == e), None)
        slots[pos] = (e, p)
    last_pin = max(pin_pos.values())
    early = [i for i in range(1, last_pin) if slots[i] is None]
    after = [i for i in range(last_pin + 1, SLOTS4)]
    seq = heads + rest
    if len(late) > len(after):
        raise SystemExit("too many entries behind the pinned endings")
    for i, item in zip(after[len(after) - len(late):], late):
        slots[i] = item
    free = early + after[:len(after) - len(late)]
    if len(seq) > len(free):
        raise SystemExit("too many four-letter entries: %d" % len(seq))
    for i, item in zip(free, seq):
        slots[i] = item
    return slots


def choose_five_letter(words, stored, tables4, budget):
    """Five-letter entries where the four-letter choice gets common words
    wrong. Their forms replace the last four letters (the program turns the
    cut of 5 into 4). Returns [(ending, slots)] by gain."""
    by5 = {}
    for w in words.values():
        if len(w.text) >= 5:
            by5.setdefault(w.text[-5:], []).append(w)
    gains = []
    for f, ws in by5.items():
        cur = sum(w.weight * _declined_score(w, tables4) for w in ws)
        if cur >= sum(w.weight * 9 * (1 + TABLE_ALONE_SHARE) for w in ws) * 0.999:
            continue
        best = (0.0, None)
        seen = set()
        for w in sorted(ws, key=lambda x: -x.weight)[:6]:
            fm = stored.get(w.text)
            if fm is None:
                continue
            p = _paradigm(fm, 4, w.text)
            if p is None or tuple(p) in seen or any(FILLER in x or "#" in x or "/" in x for x in p):
                continue
            seen.add(tuple(p))
            t = declension.Tables("", f + "/", {1951: element_text(p)})
            t.e4 = tables4.e4
            t.par.update({k: v for k, v in tables4.par.items() if k < 1951})
            v = sum(x.weight * _declined_score(x, t) for x in ws)
            if v > best[0]:
                best = (v, p)
        if best[1] is not None and best[0] - cur > 1e-9:
            gains.append((best[0] - cur, f, best[1]))
    gains.sort(key=lambda g: -g[0])
    return [(f, p) for g, f, p in gains[:budget]]


def _declined_score(w, tables):
    total = 0.0
    for rows, share in ((True, 1.0), (False, TABLE_ALONE_SHARE)):
        s, c = declension.decline(w.text, tables, rows=rows, exits=False)
        total += share * w.score(declension.forms(w.text, s, c))
    return total


def _declined(word, tables):
    s, c = declension.decline(word, tables, rows=True, exits=False)
    return declension.forms(word, s, c)


def build_tables(slots4, entries5):
    """The slots of the ending strings and the paradigm elements. A slot left
    free gets an ending of filler letters, which no word matches, and a
    paradigm of nine filler forms."""
    e4 = []
    par = {}
    padding = element_text([""] + [FILLER] * 9)
    for n in range(1, SLOTS4):
        item = slots4[n]
        if item is None:
            e4.append(FILLER * 4 + "/")
            par[n] = padding
        else:
            e, p = item
            e4.append(e.rjust(4, FILLER) + "/")
            par[n] = element_text(p) if p is not None else padding
    e5 = [f + "/" for f, _ in entries5]
    for i, (f, p) in enumerate(entries5):
        par[1951 + i] = element_text(p)
    return e4, e5, par
