"""The declension of a Finnish noun or adjective as the program does it: the
paradigm lookup by final letters in the ending strings, the derived slots, the
listed-word rows and the generic endings. The generator uses it to choose the
tables (a table entry is worth what the program really makes of it) and to
check the result."""

from declension_rows import ROWS

VOWELS = "aeiouäöy"

# Exits that decline a whole word before the paradigm lookup, for words that
# the checks meet: (test, literal, {slot: ending}, cut). The endings follow the
# word less the cut.
_WHOLE = {
    "vanha": {1: "anhan", 2: "anhojen", 3: "anhat", 4: "anhoja", 5: "anha", 6: "anhoi", 7: "anhaa",
              8: "anhaan", 9: "anhoihin"},
    "tuo": {1: "tuon", 2: "noiden", 3: "nuo", 4: "noita", 5: "tuo", 6: "noi", 7: "tuota", 8: "tuohon",
            9: "noihin"},
    "yö": {1: "yön", 2: "öiden", 3: "yöt", 4: "öitä", 5: "yö", 6: "öi", 7: "yötä", 8: "yöhön", 9: "öihin"},
    "kerta": {1: "kerran", 2: "kertojen", 3: "kerrat", 4: "kertoja", 5: "kerra", 6: "kerroi", 7: "kertaa",
              8: "kertaan", 9: "kertoihin"},
    "uusi": {1: "uuden", 2: "uusien", 3: "uudet", 4: "uusia", 5: "uude", 6: "uusi", 7: "uutta", 8: "uuteen",
             9: "uusiin"},
    "tämä": {1: "tämän", 2: "tämän", 3: "tämä", 4: "tätä", 5: "tä", 6: "tä", 7: "tätä", 8: "tähän", 9: "tämä"},
    "ärkeä": {1: "rkeän", 2: "rkeiden", 3: "rkeät", 4: "rkeitä", 5: "rkeä", 6: "rkeä", 7: "rkeää", 8: "rkeään",
              9: "rkeihin"},
    "taksi": {1: "ksin", 2: "ksien", 3: "ksit", 4: "kseja", 5: "ksi", 6: "ksei", 7: "ksia", 8: "ksiin",
              9: "kseihin"},
    "itä": {1: "idän", 2: "itien", 3: "idät", 4: "itiä", 5: "idä", 6: "iti", 7: "itää", 8: "itään", 9: "itiin"},
    "uma": {1: "uman", 2: "umien", 3: "umat", 4: "umia", 5: "uma", 6: "umi", 7: "umaa", 8: "umaan", 9: "umiin"},
    "nämä": {1: "ämä", 2: "äiden", 3: "ämä", 4: "äitä", 5: "äi", 6: "äi", 7: "ämä", 8: "ämä", 9: "äihin"},
}

_NO_ENDINGS = set(("kuka joka kunnon ainoa ja tai yli että kovin hyvin noin suurin yhtään yhtä vähän joskus "
                   "jotain eri paljon monta lähes melkein kohtaa pian liian joskus aina").split())


class Tables:
    """The ending strings and paradigms as the program holds them after
    loading: the file's entries followed by the endings and paradigms that the
    loader adds itself."""

    FIXED = {
        1277: "#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#",
        1431: "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#",
        1712: "#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#",
        1713: "#usteen#usteiden#usteet#usteisia#ustee#ustei#ustetta#usteeseen#usteesiin#",
        1714: "#unnin#untien#unnit#unteja#unni#untei#untia#untiin#unteihin#",
        1715: "#ullin#ullien#ullit#ulleja#ulli#ullei#ullia#ulliin#ulleihin#",
    }

    def __init__(self, endings4, endings5, paradigms):
        """endings4: the joined lines of the four-letter slots (terminator
        included); endings5 likewise; paradigms: {element: text}."""
        self.e4 = endings4 + "unta/uste/unti/ulli/"
        self.e5 = endings5
        self.par = dict(paradigms)
        self.par.update(self.FIXED)


def _fill(element, skip):
    slots = [""] * 10
    if not element:
        return slots
    start = 1  # 0-based position after the leading '#'
    for k in range(1, 10):
        h = element.find("#", start)
        if h < 0:
            break
        slots[k] = element[start + skip:h] if start + skip <= h else ""
        start = h + 1
    return slots


# Nouns of "e" and "i" alone that end many compounds (the declension's own
# list); such a compound is front whatever its first part holds. "risti" is
# left out: it ends loanwords ("terroristi").
FRONT_LAST_PARTS = set((
    "biisi bisnes britti diileri drinkki filmi geeni helmi henki hetki hiili hiiri hirssi hissi hitti "
    "jengi keksi kemisti keppi kieli kiire kilpi kiltti kirje kirves kivi kreivi kriisi kritiikki lehti "
    "leikki leiri lempinimi leski levikki liike liikemies liikenne meininki meri merimies merkki meteli "
    "metri mieli mielipide mies ministeri neiti neste niemi nimi peili peli pelimies pelle perhe perinne "
    "pesti pihvi piikki piiri piirre pilvi piste pistemies presidentti prinssi reitti resepti riisi "
    "rinne riski rivi sekki seksi side sieni sihteeri siipi siviili stressi teksti temppeli "
    "tennis termi testi tie tiede tiedemies tiikeri tiimi tili vehje veitsi veli vene veri vesi vienti "
    "viesti vietti vihje viihde viini villi vinkki virhe virsi viski vitsi").split())


def _word_back(word):
    """The word's last vowel with a harmony is back; a blank or a hyphen
    ends the search (front)."""
    for c in reversed(word):
        if c in " -":
            return False
        if c in "aouAOU":
            return True
        if c in "äöyÄÖY":
            return False
    return False


def _front_last_part(word):
    """The word ends in a listed front noun after a first part of four
    letters or more (the dictionary test of the declension is left out)."""
    w = word.split(" ")[-1]
    if not w or w[0] != w[0].lower():
        return False
    for start in range(4, len(w) - 2):
        part = w[start:]
        if part[0] not in VOWELS and part in FRONT_LAST_PARTS:
            return True
    return False


_TO_BACK = str.maketrans("äöy", "aou")
_TO_FRONT = str.maketrans("aou", "äöy")


def harmonise_to_word(word, slots, cut):
    """Where the letters that the paradigm replaces hold no vowel with a
    harmony ("peli" of "kaapeli"), the endings take the word's harmony."""
    ending = word[-cut:].lower() if cut else ""
    if cut < 3 or len(word) <= cut or any(c in "aouäöy" for c in ending):
        return
    table = _TO_BACK if _word_back(word) and not _front_last_part(word.lower()) else _TO_FRONT
    for k in range(1, 10):
        slots[k] = slots[k].translate(table)


def paradigm_lookup(word, tables):
    """Steps of the lookup: returns (slots, cut, mark)."""
    lw = word.lower()
    mark, cut = 0, 0
    if len(word) == 3:
        p = tables.e4.find(lw[-3:] + "/") + 1
        if p:
            mark, cut = p, 3
    if not mark and len(lw) >= 5:
        p = tables.e5.find(lw[-5:] + "/") + 1
        if p:
            mark, cut = p, 5
    if not mark:
        p = tables.e4.find(lw[-4:] + "/") + 1
        if p:
            mark, cut = p, 4
    if not mark:
        p = tables.e4.find(lw[-3:] + "/") + 1
        if p:
            mark, cut = p, 3
    slots = [""] * 10
    if mark:
        number = 1951 + (mark - 1) // 6 if cut == 5 else 1 + (mark - 1) // 5
        slots = _fill(tables.par.get(number, ""), 1 if cut == 3 else 0)
        harmonise_to_word(word, slots, cut)
    return slots, cut, mark


def derive(slots):
    if len(slots[1]) >= 1:
        slots[5] = slots[1][:-1]
        slots[3] = slots[1][:-1] + "t"
    if slots[9].endswith("hin"):
        slots[6] = slots[9][:-3]
    elif len(slots[9]) >= 2:
        slots[6] = slots[9][:-2]
    weaken_plural_stem(slots)


def weaken_plural_stem(slots):
    """Slot 6 before a local case takes the consonant grade of the singular
    stem (kaupungeissa as kaupungissa): where the strong stem of the illative
    singular and slot 5 differ in gradation consonants alone, slot 6 takes
    slot 5's consonants at that place."""
    ill = slots[8]
    if len(ill) < 4 or not ill.endswith("n") or ill[-2] != ill[-3] or ill[-2] not in VOWELS:
        return
    strong, weak = ill[:-2], slots[5]
    if strong == weak or not weak:
        return
    p = 0
    while p < len(strong) and p < len(weak) and strong[p] == weak[p]:
        p += 1
    q = 0
    while q < len(strong) - p and q < len(weak) - p and strong[-1 - q] == weak[-1 - q]:
        q += 1
    x, y = strong[p:len(strong) - q], weak[p:len(weak) - q]
    if not x or q == 0 or any(c not in "kptgdvmnlrj" for c in x + y):
        return
    head = strong[:p] + x
    plural = slots[6]
    if not plural.startswith(head) or len(plural) == len(head) or plural[len(head)] not in VOWELS:
        return
    slots[6] = strong[:p] + y + plural[len(head):]


def _last_harmony_back(text):
    for c in reversed(text.lower()):
        if c in "aou":
            return True
        if c in "äöy":
            return False
    return False


def _harmony(window):
    if any(c in window for c in "äöy"):
        return "ä"
    if any(c in window for c in "aou"):
        return "a"
    return None


_row_cache = {}


def _rows_for(word):
    r = _row_cache.get(word)
    if r is None:
        r = []
        low = word.lower()
        for row in ROWS:
            _, kind, lits, _, _, _, _, _, _ = row
            if kind == "ends":
                ok = any(word.endswith(l) for l in lits)
            elif kind == "lower":
                ok = low in lits
            else:
                ok = word in lits
            if ok:
                r.append(row)
        _row_cache[word] = r
    return r


def apply_rows(word, slots, cut, mark):
    harmony_mark = 0
    for _, _, _, mark0, endings, sets, _, computed, sets_mark in _rows_for(word):
        if mark0 and mark != 0:
            continue
        if computed == "back_vowels":
            for k in range(1, 10):
                slots[k] = slots[k].replace("ä", "a", 1)
        elif computed == "comparative_stems":
            if len(slots[1]) >= 2:
                s = slots[1][:-2]
                a = "a" if _last_harmony_back(word[:-3]) else "ä"
                slots[5], slots[6] = s + a, s + "i"
                if not (word.lower().endswith("lampi") or word.lower().endswith("sampi")):
                    slots[1], slots[3] = s + a + "n", s + a + "t"
                    if len(slots[4]) >= 2:
                        strong = slots[4][:-2]
                        slots[7], slots[8] = strong + a + a, strong + a + a + "n"
        elif computed == "minen_partitive":
            if any(c in word for c in "aou"):
                slots[4], slots[7] = "sia", "sta"
            else:
                slots[4], slots[7] = "siä", "stä"
        elif computed == "rata_weak":
            if slots[1].endswith("dan") and len(slots[5]) >= 2:
                slots[5] = slots[5][:-2] + "d" + slots[5][-1]
        elif computed in ("harmony_linen", "harmony_nen"):
            if computed == "harmony_nen" and harmony_mark:
                continue
            window = word[max(0, len(word) - 8):len(word) - 5] if computed == "harmony_linen" else \
                word[max(0, len(word) - 7):len(word) - 3]
            v = _harmony(window)
            if not v:
                before = word[:len(word) - 5] if computed == "harmony_linen" else word[:len(word) - 3]
                v = "a" if _last_harmony_back(before) else "ä"
            if v:
                for k in (4, 7):
                    if slots[k]:
                        slots[k] = slots[k][:-1] + v
            if computed == "harmony_linen":
                harmony_mark = 1
        else:
            for k, e in endings.items():
                slots[k] = e
        if sets is not None:
            cut = sets
        if sets_mark:
            mark = 1
    return slots, cut, mark


def generic(word):
    r = word[-2:]
    s = [""] * 10
    if word[-1:] not in VOWELS:
        s[1:10] = [r + "in", r + "in", r, r, r + "i", r + "i", r, r + "iin", r + "eihin"]
    else:
        last = word[-1:]
        s[1:10] = [r + "n", r + "n", r, r, r, r, r, r + last + "n", r + last + "n"]
    return s, 2


def _exit(word):
    """The exits that decline a word before the lookup (mode 1, a noun in
    the current slot). Returns (slots, cut) or None."""
    low = word.lower()
    if low in _NO_ENDINGS:
        return [""] * 10, 0
    if word in (" kunnon paljon ainoa ja tai eri täytyy viime pikku ".split()):
        return [""] + [word[-2:]] * 9, 2
    fixed = {"minä": ({1: "inun"}, 3), "sinä": ({1: "inun"}, 3), "me": ({1: "meidän"}, 2),
             "he": ({1: "heidän"}, 2), "hän": ({1: "hänen"}, 3)}
    if low in fixed:
        e, c = fixed[low]
        s = [""] * 10
        for k, v in e.items():
            s[k] = v
        return s, c
    whole = None
    if low == "nämä":
        whole = ("nämä", 3)
    elif low == "vantaa":
        return [""] + ["taan", "taan"] + ["taa"] * 7, 3
    elif low == "usa" or (len(word) == 2 and word != "yö"):
        if len(word) == 2 and word[-1] in "aeiou":
            s = [""] + [word + "n", word + "ien", word, word + "oja", word, word, word + "a", word + "een",
                        word + "iin"]
        else:
            s = [""] + [word + ":n", word + ":ien", word, word + ":oja", word + ":", word + ":", word + ":a",
                        word + ":een", word + ":iin"]
        return s, len(word)
    elif word.endswith("vanha"):
        whole = ("vanha", 4)
    elif low == "tuo":
        whole = ("tuo", 3)
    elif word.endswith(" yö") or low in ("yö", "puoltayö"):
        whole = ("yö", 2)
    elif low == "kerta":
        whole = ("kerta", 5)
    elif word == "uusi":
        whole = ("uusi", 4)
    elif word == "tämä":
        whole = ("tämä", 4)
    elif word[-5:] in ("vasti", "västi") and len(word) >= 5:
        return [""] + [word[-4:]] * 9, 4
    elif word.endswith("ärkeä"):
        whole = ("ärkeä", 4)
    elif word == "taksi":
        whole = ("taksi", 3)
    elif low == "itä" or word.endswith("-itä"):
        whole = ("itä", 3)
    elif word.endswith("uma"):
        whole = ("uma", 3)
    if whole:
        s = [""] * 10
        for k, v in _WHOLE[whole[0]].items():
            s[k] = v
        return s, whole[1]
    return None


def decline(word, tables, rows=True, exits=True):
    """Slots 0..9 and the cut that the program gives the word in mode 1."""
    if exits:
        if word.lower() == "joka":
            word = "jokainen"
        e = _exit(word)
        if e:
            return e
    slots, cut, mark = paradigm_lookup(word, tables)
    derive(slots)
    if rows:
        slots, cut, mark = apply_rows(word, slots, cut, mark)
    if not slots[1] and mark == 0:
        return generic(word)
    if cut == 5:
        cut = 4
    if word.lower() == "housut":
        cut = 5
    return slots, cut


def forms(word, slots, cut):
    """The nine forms, or None where the cut exceeds the word."""
    if cut > len(word):
        return None
    stem = word[:len(word) - cut]
    return [None] + [stem + slots[k] for k in range(1, 10)]
