#include "enfi/shared/third_person_present.h"

#include "enfi/declension/finnish_endings.h"

namespace quorva {

namespace {

constexpr TextView kLongVowelsAndDiphthongs =
    U" aa ee ii oo uu yy ää öö ai ei oi ui yi äi öi au eu ou iu ey äy öy ie uo yö ";

}  // namespace

bool Third_Person_Stem(const Text& verb, Text& stem) {
    const long n = Len(verb);
    const Text lower = LCase(verb);
    // An infinitive in two vowels (lukea, ottaa, puhua, tietää) is in the
    // strong grade already: the stem is the infinitive without its last vowel.
    if (n >= 3 && Is_Vowel(lower[n - 1]) && Is_Vowel(lower[n - 2])) {
        stem = Left(verb, n - 1);
        return true;
    }
    // tehdä and nähdä (and their compounds) take "k" in the third person.
    if (Ends_With(lower, U"ehdä")) {
        stem = Left(verb, n - 4) + U"eke";
        return true;
    }
    if (Ends_With(lower, U"ähdä")) {
        stem = Left(verb, n - 4) + U"äke";
        return true;
    }
    return Finnish_Form(verb, 1, stem);
}

bool Third_Person_Singular(const Text& verb, Text& form) {
    if (LCase(verb) == U"olla") {
        form = Left(verb, 1) + U"n";
        return true;
    }
    Text stem;
    if (!Third_Person_Stem(verb, stem)) return false;
    form = stem;
    // A stem in a long vowel or a diphthong is the form as it stands; a
    // short final vowel is written twice, also after another vowel that
    // makes no diphthong with it (halua: haluaa).
    const Text last = LCase(Right(stem, 1));
    if (last.empty() || !Is_Vowel(last[0])) return true;
    const Text pair = LCase(Right(stem, 2));
    if (Len(pair) == 2 && InStr(kLongVowelsAndDiphthongs, U" " + pair + U" ") > 0) return true;
    form += Right(stem, 1);
    return true;
}

}  // namespace quorva
