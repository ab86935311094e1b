// The affix rules for suffixes and possessives: -less, plural -s, the
// possessives -s', -'s and a final apostrophe, "does" and "found", over-,
// -like, -ves and -eed.
#include "dictionary/lookup.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/english_affix_blocks.h"
#include "enfi/shared/english_form_probes.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// "-mainen" (or "-mäinen") after the translation just found: an adjective
// "like" the base.
bool Like_Adjective() {
    Text suffix = U"mainen";
    Harmonise_Endings(TargetIndex, suffix, 1);
    T(0) += suffix;
    WordClass = 5;
    return true;
}

}  // namespace

bool Affix_Suffixes_And_Possessives() {
    Text& word = LookupWord;

    // careless: the translation of "without", a blank and the base's, in one
    // slot. Without a translation of "without" the base's translation is
    // marked with "-" and stands as the word's translation.
    if (Ends_With(word, U"less") && Word_Probe(4)) {
        word = U"without";
        if (Word_Probe(0)) {
            T(-1) = T(0) + U" " + T(-1);
            TargetIndex -= 1;
        } else {
            T(0) = U"-" + T(0);
            LookupFound = 1;
        }
        return true;
    }

    if (Ends_With(word, U"s")) {
        Plural = 1;
        if (Word_Probe(1)) return true;
        Plural = 0;
    }

    // dogs': a plural owner. After an apostrophe separator the word belongs
    // to a quoted phrase and takes no genitive.
    if (Ends_With(word, U"s'")) {
        Plural = 1;
        if (!Word_Probe(1) && !Word_Probe(2)) Try_English_Plural();
        if (Probe_Hit()) {
            if (TargetIndex > 3 && Trim(T(-3)) == U"'") return true;
            GenitiveFlags[TargetIndex] = 1;
            WordClass = 71;
            return true;
        }
    }

    // "dogs' " split by the tokeniser: the apostrophe is the genitive mark of
    // the word's slot, the separator a plain blank.
    if (Ends_With(word, U"s") && S(1) == U"' ") {
        GenitiveFlags[TargetIndex + 1] = 1;
        S(1) = U" ";
    }

    // dog's, men's: the genitive of the base, which stays marked also when
    // the base is not found.
    if (!Contains(word, U" ") && Ends_With(word, U"'s")) {
        GenitiveFlags[TargetIndex + 1] = 1;
        if (!Word_Probe(2) && Ends_With(word, U"en's") && Word_Probe(4, U"an")) Plural = 1;
        if (Probe_Hit()) return true;
    }

    if (word == U"does" && Word_Probe(2)) return true;
    if (word == U"found" && Word_Probe(4, U"ind")) {
        Tense = 1;
        return true;
    }

    // overload, overpopulation: "yli-" before the base's translation.
    if (Starts_With(word, U"over")) {
        const Text whole = word;
        word = Mid(word, 5);
        if (Word_Probe(0)) {
            T(0) = U"yli-" + T(0);
            return true;
        }
        word = whole;
    }

    // childlike, dog-like.
    if (Ends_With(word, U"like") && Word_Probe(4)) return Like_Adjective();
    if (Ends_With(word, U"-like") && Word_Probe(5)) return Like_Adjective();

    if (Ends_With(word, U"'s") && Word_Probe(2)) {
        GenitiveFlags[TargetIndex] = 1;
        return true;
    }
    if (Ends_With(word, U"ves") && Word_Probe(3, U"f")) {
        Plural = 1;
        return true;
    }
    if (Ends_With(word, U"eed") && Word_Probe(1)) {
        Tense = 1;
        return true;
    }
    // A plural owner written with the apostrophe alone: "dogs'".
    if (Ends_With(word, U"'") && Word_Probe(1)) {
        GenitiveFlags[TargetIndex] = 1;
        Plural = 1;
        return true;
    }
    return false;
}

}  // namespace quorva
