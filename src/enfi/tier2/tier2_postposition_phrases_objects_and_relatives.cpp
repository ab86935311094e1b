// Second-tier rules that put a noun phrase before the postposition that an
// English preposition became (in the genitive where "of" and a second noun
// follow), give the object of a verb its genitive, make "to have" before a
// verb the -neen participle and the essive participle after a neutral slot,
// repair the relative "jolla on", and handle "kuka" after "these" or
// "those", an -ing verb after am, is or are, and a verb before "to be".
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/verb_government.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The current word as an object: the case its verb governs, else its
// genitive (accusative), singular or plural.
bool Complete_Object() {
    if (!Governed_Object()) Decline_Object_Noun();
    return Complete(U"01");
}

}  // namespace

bool Tier2_Postposition_Phrases_Objects_And_Relatives() {
    // A postposition phrase ended by a word that is no noun: the noun goes
    // before the postposition, in the postposition's slot.
    if (CodesEnd(U"6101") && WordClass > 2) {
        T(-4) = T(-2) + U" " + T(-4);
        T(-2).clear();
        Set_Code_At(TargetIndex - 4, U"8888");
    }

    // Postposition, noun, "of", noun and a second noun: one slot with the
    // noun after "of", the current noun in the genitive, the noun before
    // "of" and the postposition; it is the current word from now on.
    if (CodesEnd(U"61019101") && WordClass < 3) {
        Decline(T(0), 1, 1 + Plural);
        T(-8) = T(-2) + U" " + T(0) + U" " + T(-6) + U" " + T(-8);
        TargetIndex -= 8;
        Drop_Code_Chars(8);
        ClassCodes += U"88";
    }

    // "to have" before a verb: the -neen participle ("puhuneen").
    if (CodesEnd(U"88") && WordClass == 3) {
        if (T(-2) == U"to have") {
            Get_Finnish_Endings(2, T(0));
            FinnishEndings[5] = Replace(FinnishEndings[5], U"eet", U"een");
            Text participle;
            if (Finnish_Form(T(0), 5, participle)) T(0) = participle;
            Append_Code(U"03");
            T(-2).clear();
            return true;
        }
    }

    // Postposition, noun, "of", and the current noun in the genitive. With
    // a word after it, it is marked as a possessor for the next noun; at the
    // end of the phrase the phrase is closed in the postposition's slot,
    // which is the current word from now on.
    if (CodesEnd(U"610191") && WordClass < 3) {
        Decline(T(0), 1, 1 + Plural);
        if (S(1) == U" ") {
            Append_Code(U"01");
            Set_Tag_At(TargetIndex, U"g1");
            return true;
        }
        const Text phrase = T(0) + U" " + T(-4) + U" " + T(-6);
        T(-2).clear();
        T(-4).clear();
        T(-6) = phrase;
        TargetIndex -= 6;
        Drop_Code_Chars(6);
        ClassCodes += U"88";
    }

    // The object of a verb: an adjective not in -n, a noun, and the second
    // noun of an object.
    if (CodesEnd(U"03") && WordClass == 5 && Right(T(0), 1) != U"n") return Complete_Object();
    if (CodesEnd(U"03") && WordClass < 3) return Complete_Object();
    if (CodesEnd(U"0301") && WordClass < 3) return Complete_Object();

    // A past participle after a neutral slot, before any clause code: the
    // essive participle ("puhuttuna").
    if (CodesEnd(U"88") && ClauseCodePos == 0 && WordClass == 3 && Tense > 0) {
        long index = TargetIndex;
        Text ending = U"na";
        Make_Verb_Form_At(index, 3, ending);
        return Complete(U"88");
    }

    // "is" after "fall": on top of.
    if (TargetIndex > 2 && T(0) == U"is") {
        if (PrevHeadword == U"fall") {
            T(0) = U"päällä";
            WordClass = 61;
        }
    }

    // "jolla on" before a past participle stands for "joka" and "has": the
    // verb moves one word slot on and "has" takes its old slot.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (T(-2) == U"jolla on") {
            const Text verb = T(0);
            Split_Off(verb);
            T(-2) = U"has";
            T(-4) = U"joka";
            Append_Code(U"95");
        }
    }

    // A verb after "voi" or "voivat" is done as it stands.
    if (TargetIndex > 2 && WordClass == 3) {
        if (InList(T(-2), U" voi voivat ")) return Complete(U"03");
    }

    // "who" after "these" or "those" is the plural relative.
    if (TargetIndex > 2 && T(0) == U"kuka") {
        if (InList(S(-2), U" these those ")) {
            T(0) = U"jotka";
            return Complete(U"88");
        }
    }

    // An -ing verb after am, is or are is plural.
    if (SourceIndex > 2 && WordClass == 3 && Right(S(0), 3) == U"ing") {
        if (InList(S(-2), U" am is are ")) Plural = 1;
    }

    // A verb followed by "to be": "olevan" after it, the source words used
    // up.
    if (WordClass == 3 && S(2) == U"to be") {
        S(2).clear();
        T(0) += U" olevan";
    }
    return false;
}

}  // namespace quorva
