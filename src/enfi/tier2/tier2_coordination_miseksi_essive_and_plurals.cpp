// Second-tier rules for a plural object before "and" or "or", a plural noun
// before "jotka", a verb after a waiting preposition, "for" with a -minen
// noun (the translative -miseksi) and the noun after it, the essive after
// "kun", -nen adjectives and -s nouns that open a clause, adjectives after a
// possessor, plural nouns before a preposition, noun "of" noun phrases, and
// an adjective with a plural noun.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/tier2/tier2_routines.h"
#include "enfi/tier2/tier2_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier2_Coordination_Miseksi_Essive_And_Plurals() {
    // A plural object before "and" or "or": the genitive plural and the
    // Finnish conjunction, which takes the English one with it.
    if (CodesEnd(U"03") && WordClass < 3 && Plural > 0 && InList(S(2), U" and or ")) {
        const Text conjunction = S(2) == U"and" ? U"ja" : U"tai";
        T(0) = Declined_Form(0, 2) + U" " + conjunction;
        SourceIndex += 2;
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }

    // A plural noun before "jotka" and a present verb: the nominative
    // plural.
    if (CodesEnd(U"0188") && WordClass == 3 && Tense == 0) {
        if (Tag(-4) == U"pl" && T(-2) == U"jotka") Decline(T(-4), 1, 3);
    }

    // A verb after a waiting preposition: the passive participle, as an
    // adjective.
    if (CodesEnd(U"90") && WordClass == 3 && Tense == 3) {
        Verb_Form(3);
        WordClass = 5;
    }

    // "for" with a -minen noun: the translative in the slot of "for".
    if (CodesEnd(U"90") && WordClass < 3 && Right(T(0), 5) == U"minen") {
        if (T(-2) == U"for") {
            Join_Back(T(0));
            T(0) = Replace(T(0), U"minen", U"miseksi");
            Remove_Last_Code();
            WordClass = 45;
        }
    }

    // The object after a -miseksi noun goes before it in the genitive.
    if (CodesEnd(U"45") && WordClass < 3) {
        Inflect_Target_Word(1, TargetIndex, Plural + 1);
        T(-2) = T(0) + U" " + T(-2);
        Remove_Last_Code();
        TargetIndex -= 2;
    }

    // A noun written with "kun" before it: the essive.
    if (CodesEnd(U"8801") && WordClass > 5) {
        if (Left(T(-2), 4) == U"kun ") {
            Remove_All(T(-2), U"kun ");
            const Text stem = Declined_Form(-2, 5);
            T(-2) = stem + U"n" + Right(FinnishEndings[4], 1);
            Set_Code(-2, U"88");
        }
    }

    // An adjective in -nen and a noun in -s opening a clause: the
    // partitive singular.
    if (CodesEnd(U"05") && ClauseCodePos == 0 && WordClass < 3 && Plural == 0) {
        Get_Finnish_Endings(1, T(-2));
        const Text partitive = U"st" + Right(FinnishEndings[4], 1);
        if (Right(T(-2), 3) == U"nen") T(-2) = Left(T(-2), Len(T(-2)) - 3) + partitive;
        Get_Finnish_Endings(1, T(0));
        const Text vowel = Right(FinnishEndings[4], 1);
        if (Right(T(-2), 3) == U"sta" && Right(T(0), 1) == U"s") T(0) += U"t" + vowel;
        if (S(1) == U" ") return Complete(U"01");
    }

    // An adjective after a possessor joins it; the slot loses its mark.
    if (CodesEnd(U"01") && WordClass == 5) {
        if (Tag(-2) == U"g1" && Gen(0) == 0) {
            Join_To_Previous_Word();
            Set_Tag(0, U"  ");
        }
    }

    // A plural noun before an English case preposition, with none waiting:
    // the partitive plural.
    if (InList(S(2), CasePrepositions) && !Has_Code(U"90") && Plural > 0 && WordClass < 3) {
        Decline(T(0), 1, 4);
        if (S(1) == U" ") return Complete(U"01");
    }

    // Noun, "of", noun before a further word: the genitive phrase before
    // the head noun, the current word in the slot of "of" after a comma.
    if (CodesEnd(U"019101") && WordClass > 2) {
        if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
        T(-2) = Declined_Form(-2, Plural + 1);
        const Text word = T(0);
        T(-6) = T(-2) + U" " + T(-6);
        TargetIndex -= 4;
        T(0) = word;
        Drop_Code_Chars(4);
        T(-1) = U", ";
        if (CodesEnd(U"6101")) {
            T(-2) = T(-2) + U" " + T(-4);
            T(-4).clear();
            Set_Code(-4, U"8888");
        }
    }

    // An adjective and a plural noun: the nominative plural as the
    // sentence's first words, the partitive plural elsewhere, in one slot.
    if (CodesEnd(U"05") && ClauseCodePos == 0 && WordClass < 3 && Plural > 0) {
        const long k = TargetIndex == 3 ? 0 : Plural;
        Inflect_Target_Word(1, TargetIndex - 2, k + 3);
        WordClass = 1;
        Inflect_Target_Word(1, TargetIndex, k + 3);
        WordClass = 1;
        Join_To_Previous_Word();
        Set_Tag(0, U"pl");
        if (S(1) == U" ") return Complete(U"01");
    }
    return false;
}

}  // namespace quorva
