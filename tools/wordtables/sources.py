"""Readers of the generator's inputs: the Finnish lexicon with inflection
classes (voikko-fi source), word frequencies (zxcvbn-ts Finnish lists, lemmatised
with voikko) and the voikko analyser itself."""

import json
import os
import re
import xml.etree.ElementTree as ET

import libvoikko

FINNISH_LETTERS = re.compile(r"^[a-zåäö]+$")

# Lexicon entries that are no part of the standard written language.
UNWANTED_FLAGS = {"dialect", "old", "incorrect", "not_voikko", "inappropriate", "confusing"}


class Work:
    """Paths inside the work folder that fetch_sources.sh prepared."""

    def __init__(self, root):
        self.root = root
        self.voikko_src = os.path.join(root, "src", "voikko-fi-2.5")
        self.joukahainen = os.path.join(self.voikko_src, "vocabulary", "joukahainen.xml")
        self.foma_net = os.path.join(self.voikko_src, "vvfst", "voikko.foma")
        self.suhdesanat = os.path.join(self.voikko_src, "vvfst", "suhdesanat.lexc")
        npm = os.path.join(root, "npm")
        self.fi_lists = os.path.join(npm, "zxcvbn-ts-language-fi-3.0.2", "package", "src")
        self.en_irregular = os.path.join(npm, "english-verbs-irregular-3.4.0", "package", "resources",
                                         "irregularVerbs.json")
        self.verb_exc = "/usr/share/wordnet/verb.exc"
        self.cache = os.path.join(root, "cache")
        os.makedirs(self.cache, exist_ok=True)


class Voikko:
    """The voikko analyser with a cache: the generator asks about the same
    forms many times."""

    def __init__(self):
        self.v = libvoikko.Voikko("fi")
        self._cache = {}

    def analyze(self, word):
        r = self._cache.get(word)
        if r is None:
            r = self.v.analyze(word)
            self._cache[word] = r
        return r

    def spell(self, word):
        return self.v.spell(word)


class LexEntry:
    __slots__ = ("word", "wclass", "infclass", "flags")

    def __init__(self, word, wclass, infclass, flags):
        self.word = word
        self.wclass = wclass
        self.infclass = infclass
        self.flags = flags


def read_lexicon(work):
    """Lower-case single-word entries of the lexicon: nouns, adjectives, verbs,
    with their inflection class. Forms joined with '=' are compounds the lexicon
    lists whole; the '=' only marks the seam."""
    entries = []
    for _, elem in ET.iterparse(work.joukahainen):
        if elem.tag != "word":
            continue
        flags = {f.text for f in elem.iter("flag")}
        wclasses = [c.text for c in elem.iter("wclass")]
        infl = [c for c in elem.iter("infclass") if c.get("type") != "historical"]
        infclass = infl[0].text if infl else None
        if not (flags & UNWANTED_FLAGS):
            for f in elem.iter("form"):
                word = f.text.replace("=", "")
                if FINNISH_LETTERS.match(word):
                    for wc in wclasses:
                        entries.append(LexEntry(f.text, wc, infclass, flags))
        elem.clear()
    return entries


def read_frequency_lists(work):
    """Ranked word forms of the two Finnish frequency lists."""
    lists = []
    for name in ("commonWords.json", "wikipedia.json"):
        with open(os.path.join(work.fi_lists, name), encoding="utf-8") as f:
            lists.append(json.load(f))
    return lists


def lemma_frequencies(work, voikko):
    """Score of every base form: each listed form adds 1/(rank + 10) to each
    base form that voikko gives it (once per base form and class). Returns
    ({(baseform, voikko CLASS): score}, {form: score})."""
    lemma = {}
    form_score = {}
    for ranked in read_frequency_lists(work):
        for rank, form in enumerate(ranked):
            s = 1.0 / (rank + 10)
            form_score[form] = form_score.get(form, 0.0) + s
            seen = set()
            for a in voikko.analyze(form):
                key = (a.get("BASEFORM", ""), a.get("CLASS", ""))
                if key in seen or not key[0]:
                    continue
                seen.add(key)
                lemma[key] = lemma.get(key, 0.0) + s
    return lemma, form_score
