"""Finnish postpositions: the words that follow a genitive and stand for an
English preposition. From the FreeDict Finnish-English dictionary's
postposition entries, voikko's list of adpositions, and the common case forms
of the spatial and temporal postpositions; every word is checked with voikko."""

import gzip
import re

# The program appends these itself (and the translation run adds a few more);
# the file leaves them out.
APPENDED = set("""alkupuolella väli alkuun kesken ympäri jäljessä eduksi vastuulla välityksellä mukaan seurauksena
määrä osalta mukana takia edestä päätteeksi puolestaan mukaisesti mukaisia myöten sisään puolesta
rinnalle""".split())

# Postpositions that neither list holds: the three local cases of the spatial
# ones, and common temporal and abstract ones.
COMMON = """takana taakse takaa edessä eteen alla alle alta päällä päälle päältä sisällä sisälle sisältä
ulkopuolella ulkopuolelle ulkopuolelta sisäpuolella sisäpuolelle sisäpuolelta vieressä viereen vierestä
luona luo luota välissä väliin välistä ympärillä ympärille ympäriltä keskellä keskelle keskeltä lähellä lähelle
läheltä yllä ylle yltä yläpuolella yläpuolelle yläpuolelta alapuolella alapuolelle alapuolelta puolella puolelle
puolelta vierellä vierelle viereltä rinnalla rinnalta perässä perään perästä jälkeen aikana kuluessa kuluttua
lähtien saakka asti mennessä alussa lopussa lopulla keskuudessa joukossa joukkoon joukosta kautta läpi pitkin
poikki yli ohi vuoksi tähden johdosta ansiosta avulla kanssa varten vastaan vasten kohtaan suhteen sijaan
sijasta asemesta kohdalla kohdalle kohdalta tasolla tasolle varrella varrelle varrelta äärellä äärelle
äärestä laidalla laidalle rajalla taholta puolesta toimesta nimissä nimessä hyväksi johdolla aikaan""".split()


def freedict_postpositions(path="/usr/share/dictd/freedict-fin-eng.dict.dz"):
    with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
        text = f.read()
    return set(re.findall(r"^(\S+) (?:/[^/]*/ )*<postposition>", text, re.M))


def voikko_adpositions(path):
    words = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\[Ld\]\[Xp\]\w+\[X\](\w+):(\w+)\s+(\w+)", line)
            if m and m.group(3).startswith(("Liitesana", "Loppu")):
                words.add(m.group(2))
    return words


def postpositions(work, voikko):
    words = freedict_postpositions() | voikko_adpositions(work.suhdesanat) | set(COMMON)
    words = {w for w in words if w.isalpha() and w == w.lower() and w not in APPENDED and voikko.spell(w)}
    return sorted(words)


def render(words, per_line=10):
    lines = []
    for i in range(0, len(words), per_line):
        lines.append(" " + " ".join(words[i:i + per_line]) + " ")
    return lines + ["***"]
