// Vowel harmony of a suffix: the word's partitive plural ending (slot 4 of
// its ending table) ends in "ä" for a front-vowel word and in "a" otherwise;
// a few rules correct that key before the suffix is rewritten.
#include <array>

#include "enfi/declension/finnish_endings.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"

namespace quorva {
namespace {

bool Has_Back_Vowel(const Text& s) {
    return InStr(s, U"a") || InStr(s, U"o") || InStr(s, U"u");
}
bool Has_Front_Vowel(const Text& s) {
    return InStr(s, U"ä") || InStr(s, U"ö") || InStr(s, U"y");
}

// The harmony of a word in -nen or -linen follows the three letters before
// that ending; front vowels win. When they hold neither kind, the last vowel
// with a harmony before them decides, and a word without one is front
// ("edellinen": edellistä).
Text Harmony_Before(const Text& word, long tail) {
    const Text before = Left(word, Len(word) - tail);
    const Text h = Right(before, 3);
    if (Has_Front_Vowel(h)) return U"ä";
    if (Has_Back_Vowel(h)) return U"a";
    if (Front_Last_Part_Of_Stem(before)) return U"ä";
    return Last_Harmony_Vowel_Back(before) ? U"a" : U"ä";
}

// Nouns of "e" and "i" alone that end many compounds; such a compound is
// front whatever vowels its first part holds ("koulupiiri": koulupiirissä,
// "moottoritie": moottoritiellä). Taken from the frequent Finnish nouns,
// leaving out words that end longer loanwords ("konteksti"; "risti" of
// "terroristi").
constexpr TextView kFrontLastParts =
    U" biisi bisnes britti diileri drinkki filmi geeni helmi henki hetki hiili hiiri hirssi hissi hitti "
    U" jengi keksi kemisti keppi kieli kiire kilpi kiltti kirje kirves kivi kreivi kriisi kritiikki lehti "
    U" leikki leiri lempinimi leski levikki liike liikemies liikenne meininki meri merimies merkki meteli "
    U" metri mieli mielipide mies ministeri neiti neste niemi nimi peili peli pelimies pelle perhe perinne "
    U" pesti pihvi piikki piiri piirre pilvi piste pistemies presidentti prinssi reitti resepti riisi "
    U" rinne riski rivi sekki seksi side sieni sihteeri siipi siviili stressi teksti temppeli "
    U" tennis termi testi tie tiede tiedemies tiikeri tiimi tili vehje veitsi veli vene veri vesi vienti "
    U" viesti vietti vihje viihde viini villi vinkki virhe virsi viski vitsi ";

void Set_Key(Char vowel) {
    Text& slot = FinnishEndings[4];
    if (!slot.empty()) slot.back() = vowel;
}

}  // namespace

// The last vowel of the word that has a harmony: the last part of a compound
// decides ("kansanäänestys" is front). A word of "e" and "i" alone is front,
// also after a word or a hyphenated part of back vowels before it ("paritalo
// viimeinen": viimeisessä).
bool Last_Harmony_Vowel_Back(const Text& word) {
    for (long i = Len(word); i >= 1; --i) {
        const Char c = word[i - 1];
        if (c == U' ' || c == U'-') return false;
        if (c == U'a' || c == U'o' || c == U'u' || c == U'A' || c == U'O' || c == U'U') return true;
        if (c == U'ä' || c == U'ö' || c == U'y' || c == U'Ä' || c == U'Ö' || c == U'Y') return false;
    }
    return false;
}

bool Front_Last_Part_Of_Stem(const Text& before) {
    // The last part has five letters at least: "tarpeel" of "tarpeellinen"
    // is no compound of "tar".
    for (long start = 4; start + 4 <= Len(before); ++start) {
        const Text part = Mid(before, start);
        if (InStr(U"aeiouyäö", Left(part, 1)) > 0 || Has_Back_Vowel(part) || Has_Front_Vowel(part)) continue;
        const Text head = LCase(Left(before, start - 1));
        if (Contains(Finnish_Headword_Classes(head), U"1") ||
            (Ends_With(head, U"n") && Contains(Finnish_Headword_Classes(Left(head, Len(head) - 1)), U"1")))
            return true;
    }
    return false;
}

bool Ends_In_Front_Last_Part(const Text& text) {
    // The last word of the text; a name keeps the harmony of its own vowels
    // ("Rossini": Rossinissa).
    const long blank = InStrRev(text, U" ");
    const Text word = blank > 0 ? Mid(text, blank + 1) : text;
    if (word.empty() || Left(word, 1) != LCase(Left(word, 1))) return false;
    // The last part starts with a consonant after a first part of four
    // letters or more, which keeps short loanwords ("kappeli") out.
    for (long start = 5; start + 2 <= Len(word); ++start) {
        const Text part = Mid(word, start);
        if (InStr(U"aeiouyäö", Left(part, 1)) > 0) continue;
        if (InList(part, kFrontLastParts)) return true;
        // A noun of "e" and "i" alone that the Finnish dictionary holds ends
        // the compound as well where the part before is a word of its own or
        // a genitive of one ("kukka-penkki", "piilo-linssi"); a loanword
        // ("artik-keli", "kort-teli") is none.
        if (Len(part) >= 4 && !Has_Back_Vowel(part) && !Has_Front_Vowel(part) &&
            Contains(Finnish_Headword_Classes(part), U"1")) {
            const Text head = LCase(Left(word, start - 1));
            if (!Finnish_Headword_Classes(head).empty() ||
                (Ends_With(head, U"n") && !Finnish_Headword_Classes(Left(head, Len(head) - 1)).empty()))
                return true;
        }
    }
    return false;
}

void Harmonise_Paradigm_To_Word(const Text& word, long cut) {
    // The letters that the paradigm replaces hold no vowel with a harmony
    // ("peli" of "kaapeli", "iikki" of "musiikki"): the endings carry the
    // harmony of the word that the entry was chosen for, not of this word.
    const Text ending = LCase(Right(word, cut));
    if (cut < 3 || Len(word) <= cut || Has_Back_Vowel(ending) || Has_Front_Vowel(ending)) return;
    // A compound at the head of a sentence is written with a capital
    // (Polttomerkkejä); its last part decides as in the lower-case word.
    const bool back = Last_Harmony_Vowel_Back(word) && !Ends_In_Front_Last_Part(LCase(word));
    static constexpr Char kBack[] = {U'a', U'o', U'u'};
    static constexpr Char kFront[] = {U'ä', U'ö', U'y'};
    for (long k = 1; k <= 9; ++k)
        for (Char& c : FinnishEndings[k])
            for (int i = 0; i < 3; ++i) {
                if (back && c == kFront[i]) c = kBack[i];
                if (!back && c == kBack[i]) c = kFront[i];
            }
}

void Harmonise_Endings(long index, Text& suffix, long mode) {
    std::array<Text, 10> saved;
    for (long k = 1; k <= 9; ++k)
        saved[k] = FinnishEndings[k];
    Text& w = TargetWords[index];

    // Words in -linen and -nen are settled by the letters before the ending,
    // without a table of their own.
    Text settled;
    if (mode == 1 && Ends_With(w, U"linen")) settled = Harmony_Before(w, 5);
    if (mode == 1 && settled.empty() && Ends_With(w, U"nen")) settled = Harmony_Before(w, 3);

    bool front;
    if (!settled.empty()) {
        front = settled == U"ä";
    } else {
        if (mode == 1) {
            Get_Finnish_Endings(1, w);
            // A back-vowel word whose table gives a front partitive.
            if (Ends_With(FinnishEndings[4], U"ä") &&
                (Has_Back_Vowel(Right(w, 4)) || Lower_Is(w, U"kongressi")))
                Set_Key(U'a');
        }
        if (mode == 2) Get_Finnish_Endings(2, w);
        // Comparatives of front-vowel words.
        if (Ends_With(FinnishEndings[4], U"mpia") && !Has_Back_Vowel(w)) Set_Key(U'ä');
        if (FinnishEndings[3] == FinnishEndings[4]) Set_Key(Last_Harmony_Vowel_Back(w) ? U'a' : U'ä');
        // A verb's active past participle: -nyt is front, -nut back.
        const Text& participle = FinnishEndings[4];
        if (mode == 2 && Len(participle) >= 2 && Mid(participle, Len(participle) - 1, 1) == U"y")
            Set_Key(U'ä');
        front = Ends_With(FinnishEndings[4], U"ä");
        if (mode == 1 && Ends_In_Front_Last_Part(w)) front = true;
    }

    static constexpr Char kBack[] = {U'a', U'o', U'u'};
    static constexpr Char kFront[] = {U'ä', U'ö', U'y'};
    for (Char& c : suffix) {
        for (int i = 0; i < 3; ++i) {
            if (front && c == kBack[i]) {
                c = kFront[i];
                break;
            }
            if (!front && c == kFront[i]) {
                c = kBack[i];
                break;
            }
        }
    }

    for (long k = 1; k <= 9; ++k)
        FinnishEndings[k] = saved[k];
}

}  // namespace quorva
