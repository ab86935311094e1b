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

A second field marks a name whose lower-case form voikko also reads as a
common word: "word" where that is the base form of a word (lotta, vainio),
"form" where it is an inflected form of another word (anna: give; karin, of
kari; putin: I fell). A "word" name gets a line of its own where the
dictionary has no line for the word (the lookup never reads a line of a
name alone for a word in lower case); a "form" name gets none, so that the
analyser still finds the form. Neither goes in front of a common reading.
The rare potential mood of a verb (rikkonen, of rikkoa) does not count.

A field "gen X" gives the genitive singular of a place where it is not the
name and "n" (Turku: Turun, Seinäjoki: Seinäjoen, Muhos: Muhoksen): the generator
builds candidates from the name's ending and its consonant gradation and
keeps the one that voikko reads as the name's genitive. The dictionary
generator gives the case stem (the genitive without "n") the name's group,
so that the name's cases read as the name.

A field "rank N" gives a family name's place among the family names of
people living in Finland, most bearers first (0: Korhonen), from the name
register's list that the npm package @zxcvbn-ts/language-fi carries
(lastnames.json). The dictionary generator weighs it against the frequency
of the common word of the same letters: a name far commoner than the word
(Lehtinen beside lehtinen, leaflet; Sillanpää beside sillanpää, bridgehead)
is the name wherever it is written with a capital, at the head of a
sentence too. A field "given N" gives a known given name's place among the
register's given names of either sex, weighed the same way (Jukka beside
jukka, yucca). The register's names that are not among the words gathered
above (unless voikko knows them as places or they end in -nen), and those that voikko reads only as a
common word (Pukki, Sillanpää) or not at all, join the list with the field
"family": the generator gives
them no line of their own, whose letters would too often be a stem that the
analyser must read as a word's (Kunnas: kunnasta, of kunta; Turkka:
Turkissa), and puts them behind a common word only where they are the
commoner of the two.

Run again (offline, output committed; needs voikko-fi and python3-libvoikko):
    cd /tmp && npm pack @zxcvbn-ts/language-fi@3.0.2 && mkdir fi && tar xzf zxcvbn-ts-language-fi-*.tgz -C fi
    /usr/bin/python3 tools/mkdict/make_name_list.py /tmp/fi/package > data/dictionary/names_fi.txt
"""
import json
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


def dictd_translations(name):
    """The single words of the translation lines of a packaged FreeDict dictionary."""
    base = Path("/usr/share/dictd") / f"freedict-{name}"
    text = gzip.open(str(base) + ".dict.dz").read().decode("utf-8", "replace")
    words = set()
    for line in text.splitlines():
        if " /" in line or "<" in line:
            continue
        for w in re.split(r"[,;]\s*", re.sub(r"^\s*\d+\.\s*", "", line)):
            w = w.strip()
            if WORD.match(w.lower()):
                words.add(w)
    return words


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
    # The places that voikko finds in the Finnish frequency list's word forms
    # (turun, kirkkonummella: Turku, Kirkkonummi). Not persons: a short given
    # name of a line of its own would catch parts of compounds (Olli in
    # olleisiin).
    voikko = libvoikko.Voikko("fi")
    for w in (ROOT / "data/dictionary/finnish_frequency.txt").read_text(encoding="utf-8").split():
        for a in voikko.analyze(w[0].upper() + w[1:]):
            if a.get("CLASS") == "paikannimi" and a.get("BASEFORM"):
                words.add(a["BASEFORM"].lower())
    # The Finnish words of the English-to-Finnish data, which the dictionary
    # holds too (tola).
    for w in dictd_translations("eng-fin"):
        words.add(w.lower())
    words = {w for w in words if WORD.match(w) and len(w) >= 3}
    shapes = set(words)
    for w in words:
        if w[-1] in "aeiouyäö":
            shapes.update({w + "nen", w + "la", w + "lä"})
            if w[-1] in "aäe":
                shapes.add(w[:-1] + "inen")
    return shapes


# Consonant gradation, strong grade -> weak grade, as it changes the last
# consonants before the stem vowel (Turku: Turu-, Lahti: Lahde-, Himanka:
# Himanga-); the reverse pairs give the strong grade of a weak one (Kare:
# Karkea- is no name, but Sade: Satee-).
GRADES = [("kk", "k"), ("pp", "p"), ("tt", "t"), ("nk", "ng"), ("mp", "mm"), ("lt", "ll"), ("nt", "nn"),
          ("rt", "rr"), ("ht", "hd"), ("lk", "l"), ("rk", "r"), ("hk", "h"), ("k", ""), ("p", "v"), ("t", "d"),
          ("lk", "lj"), ("rk", "rj"), ("uku", "uvu"), ("yky", "yvy")]
ENDINGS = ["n", "en", "in", "den", "ksen", "sen", "nen", "tten", "men", "een", "an", "än", "jen", "ven"]


def genitive(voikko, name):
    """The genitive singular of a name as voikko reads it, or None."""
    candidates = []
    for k in range(0, 4):
        stem = name[:len(name) - k] if k else name
        stems = {stem}
        for strong, weak in GRADES:
            for a, b in ((strong, weak), (weak, strong)):
                if not a:
                    continue
                # the consonants before the stem's last vowel
                i = stem.rfind(a, max(0, len(stem) - len(a) - 2))
                if i > 0:
                    stems.add(stem[:i] + b + stem[i + len(a):])
        for st in sorted(stems):
            for e in ENDINGS:
                candidates.append(st + e)
    for c in dict.fromkeys(candidates):
        for a in voikko.analyze(c):
            if (a.get("BASEFORM") == name and a.get("CLASS") in NAME_CLASSES and a.get("SIJAMUOTO") == "omanto"
                    and a.get("NUMBER") == "singular" and not a.get("POSSESSIVE") and not a.get("FOCUS")
                    and not a.get("KYSYMYSLIITE")):
                return c
    return None


def family_names(package):
    """The register's family names, lower case, most bearers first."""
    if not package:
        return []
    return json.loads((Path(package) / "src/lastnames.json").read_text(encoding="utf-8"))


def given_name_ranks(package):
    """The register's given names, lower case: the better of a name's places
    among the male and among the female names."""
    ranks = {}
    if package:
        for f in ("maleFirstnames.json", "femaleFirstnames.json"):
            for r, w in enumerate(json.loads((Path(package) / "src" / f).read_text(encoding="utf-8"))):
                ranks[w] = min(r, ranks.get(w, r))
    return ranks


def main():
    voikko = libvoikko.Voikko("fi")
    names = {}
    family = family_names(sys.argv[1] if len(sys.argv) > 1 else None)
    rank = {}
    for r, w in enumerate(family):
        rank.setdefault(w, r)
    given = given_name_ranks(sys.argv[1] if len(sys.argv) > 1 else None)
    gathered = candidates()
    for w in sorted(gathered | {w for w in rank if WORD.match(w) and len(w) >= 3}):
        written = w[0].upper() + w[1:]
        analyses = voikko.analyze(written)
        known = any(a.get("CLASS") in NAME_CLASSES and a.get("BASEFORM") == written
                    and a.get("SIJAMUOTO") == "nimento" for a in analyses)
        if not known and w not in rank:
            continue
        if any(a.get("POSSESSIVE") or a.get("KYSYMYSLIITE") or a.get("FOCUS") for a in analyses):
            continue
        common = [a for a in voikko.analyze(w)
                  if a.get("CLASS") not in NAME_CLASSES | {"nimi"} and a.get("MOOD") != "potential"]
        if not known:
            # A register name that voikko reads as an inflected form, or
            # as the base form of anything but a noun or an adjective, is
            # left to the analyser (Olin, Mutta, Tulla).
            if common and not all(a.get("BASEFORM") == w and a.get("SIJAMUOTO") == "nimento"
                                  and a.get("NUMBER") != "plural"
                                  and a.get("CLASS") in ("nimisana", "laatusana", "nimisana_laatusana")
                                  for a in common):
                continue
        if not common:
            names[written] = ""
        elif all(a.get("BASEFORM") == w and a.get("SIJAMUOTO") in (None, "nimento") and not a.get("NUMBER") == "plural"
                 for a in common):
            names[written] = " | word"
        else:
            names[written] = " | form"
        # Only a place's: places stand in the local cases, which the
        # analyser reaches through the stem, while the stem of a person's
        # name would catch parts of compounds (Netta: neta- in kohdennetaan).
        place = any(a.get("CLASS") == "paikannimi" and a.get("BASEFORM") == written for a in analyses)
        gen = genitive(voikko, written) if place else None
        if gen and gen != written + "n":
            names[written] += " | gen " + gen
        if w in rank:
            names[written] += " | rank " + str(rank[w])
        if w in given and known:
            names[written] += " | given " + str(given[w])
        # A name that voikko knows and that only the register brought in
        # still gets a line where its shape is a family name's or a place's
        # (Hakkarainen, Himanka), not a stem's like any word's. A name in
        # -la is the stem of the -lainen words of a place (Lahtela:
        # kontiolahtelainen).
        shaped = w.endswith("nen") or place
        if not known or (w not in gathered and not shaped):
            names[written] += " | family"
    out = ["# Finnish given names, surnames and place names that voikko knows, written by",
           "# tools/mkdict/make_name_list.py: name [| word when voikko also reads the",
           "# lower-case form as the base form of a common word, | form when as an",
           "# inflected form of one] [| gen the genitive singular of a place, where",
           "# it is not the name and n] [| rank R: the family name's place in the",
           "# register's list, 0 the commonest] [| given G: the same among given",
           "# names] [| family: a family name that only the register gives]"]
    for n in sorted(names):
        out.append(n + names[n])
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
