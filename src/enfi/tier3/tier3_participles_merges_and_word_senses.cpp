// Third-tier rules for participles used as adjectives, adverb and name
// merges, codes of earlier slots (auxiliaries, pending prepositions), word
// senses from a neighbouring word, and the -massa form of an -ing word after
// a noun and a comma. None of them ends the tier.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/third_person_present.h"
#include "enfi/tier3/tier3_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The -massa/-mässä form of the current verb, the rest of a multi-word entry
// kept behind it.
void Make_Massa_Form_Of_Verb() {
    Text& word = T(0);
    const Text rest = Split_Rest(word);
    const Text verb = word;
    Get_Finnish_Endings(2, verb);
    Text stem;
    if (Third_Person_Stem(verb, stem)) word = stem + By_Harmony(verb, U"massa", U"mässä");
    word += rest;
}

// The -massa/-mässä form of a -minen noun, in the harmony of the letters
// before "minen".
void Make_Massa_Form_Of_Minen_Noun() {
    const Text stem = Left(T(0), Len(T(0)) - 5);
    T(0) = stem + By_Harmony(stem, U"massa", U"mässä");
}

}  // namespace

bool Tier3_Participles_Merges_And_Word_Senses() {
    // A past participle after an adjective is the active past participle.
    if (Last_Code() == U"05" && WordClass == 3 && Tense == 2) {
        Rebuild_Verb_At(TargetIndex, 4);
        WordClass = 5;
        Tense = 0;
    }

    if (Last_Code() == U"05" && WordClass == 5 && Right(T(-2), 3) == U"sti") Merge_Into_Previous();

    if (CodesEnd(U"8898") && InList(T(-4), CasePrepositions)) Set_Code(-4, U"90");

    if (TargetIndex >= 1) {
        if (InList(T(-2), U" is are was were oli ovat ")) Set_Code(-2, U"95");
        if (T(-2) == U"olio" && Tense > 0 && WordClass == 3) {
            T(-2) = U"is";
            Set_Code(-2, U"95");
        }
    }

    // The sentence's first pending preposition is neutral before a word
    // that no case ending can go on.
    const long p = Find_Code(U"90");
    if (p > 0 && WordClass > 2 && WordClass != 5 && WordClass != 98) {
        Set_Code_At(p, U"88");
        TargetWords[p].clear();
    }

    if (T(0) == U"sanantapa" && TargetIndex > 2 && T(-1) != U" ") {
        T(0) = U"sanomassa";
        WordClass = 8;
    }

    if (Last_Code() == U"01" && WordClass == 3 && Tense > 0) Tense = 1;

    if (T(0) == U"lakko" && S(2) == U"on") T(0) = U"isku";
    if (T(0) == U"lakkoilla" && S(2) == U"in") T(0) = U"iskeä";

    // A name after a name or noun joins it: a run of names is one slot.
    if (Last_Code() == U"02") Last_Code_To_Noun();
    if (Last_Code() == U"01" && WordClass == 2 && Capital_Proof(SourceWord)) {
        Upper_Char(T(0), 1);
        Merge_Into_Previous();
    }

    if (T(0) == U"lakko" && S(2) == U"in") T(0) = U"isku";

    // A past form after a pending preposition is the passive past participle.
    if (Last_Code() == U"90" && WordClass == 3 && Tense > 0) {
        Rebuild_Verb_At(TargetIndex, 3);
        WordClass = 5;
        Tense = 0;
    }

    if (TargetIndex > 2 && WordClass == 5 && S(-2) == U"pretty") T(-2) = U"aika";

    if (TargetWords[1] == U"Sallia" && TargetIndex == 5 && WordClass == 3) {
        TargetWords[1] = TargetWords[3];
        TargetWords[3] = U"is";
        Mid_Set(ClassCodes, 1, U"8895");
        Tense = 1;
    }

    if (Right(T(0), 9) == U"teleminen" && S(2) == U"to") {
        T(0) = Replace(T(0), U"minen", U"massa");
        WordClass = 8;
    }

    if (Last_Code() == U"95" && WordClass == 3 && Ing(SourceWord)) {
        Rebuild_Verb_At(TargetIndex, 4);
        WordClass = 8;
    }

    // An -ing word after a noun and a comma: the -massa form.
    if (Last_Code() == U"01" && WordClass == 3 && Plural > 0 && Ing(SourceWord) && T(-1) == U", ") {
        Make_Massa_Form_Of_Verb();
        WordClass = 8;
    }
    if (Last_Code() == U"01" && Right(T(0), 5) == U"minen" && Ing(SourceWord) && T(-1) == U", ") {
        Make_Massa_Form_Of_Minen_Noun();
        WordClass = 8;
    }
    return false;
}

}  // namespace quorva
