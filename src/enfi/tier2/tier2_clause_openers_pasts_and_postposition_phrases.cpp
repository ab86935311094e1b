// Second-tier rules for words before the clause's first preposition,
// postposition, "of" or auxiliary (adjectives, an adjective with its noun,
// function words, plural nouns in the partitive plural), a past verb after a
// singular noun, "was"/"were" with a participle as the passive past, and the
// Finnish order of a postposition, a pronoun and a noun.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// "-maton" and "-mätön" before a noun take their partitive ending.
void Partitive_Of_Maton(Text& word) {
    if (Right(word, 5) == U"maton") word += U"ta";
    if (Right(word, 5) == U"mätön") word += U"tä";
}

}  // namespace

bool Tier2_Clause_Openers_Pasts_And_Postposition_Phrases() {
    // An adjective after a preposition and a noun: both become neutral.
    if (CodesEnd(U"9001") && WordClass == 5) Set_Code(-4, U"8888");

    // An adjective before any clause code keeps its form.
    if (ClauseCodePos == 0 && WordClass == 5) return Complete(U"05");

    // A singular noun joins the adjective before it; the slot is a noun.
    if (CodesEnd(U"05") && ClauseCodePos == 0 && WordClass < 3 && Plural == 0) {
        Join_Back(T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        return true;
    }

    if (ClauseCodePos == 0 && WordClass == 8) return Complete(U"88");

    // A past verb after a singular noun: the past stem is the third person
    // singular past. A subject in the nominative plural ("-t") is left.
    if (CodesEnd(U"01") && ClauseCodePos == 0 && WordClass == 3 && Tense == 1) {
        if (Right(T(-2), 1) != U"t") {
            Inflect_First_Word(2, 2);
            Append_Code(U"03");
            Set_Tag(0, U"pt");
            return true;
        }
    }

    // "was"/"were" with a past participle: the passive past, and the
    // auxiliary's slot empties (its code stays).
    if (AuxiliaryCodePos > 0 && WordClass == 3 && Tense > 0) {
        if (InList(TargetWords[AuxiliaryCodePos], U" was were oli ")) {
            Inflect_First_Word(2, 6);
            Append_Code(U"03");
            Set_Tag(0, U"pp");
            TargetWords[AuxiliaryCodePos].clear();
            return true;
        }
    }

    // An adjective after a postposition is a possessor in the genitive.
    if (CodesEnd(U"61") && WordClass == 5) {
        if (Right(T(0), 1) != U"n") Decline(T(0), 1, 1);
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }

    // A plural common noun before any clause code: the partitive plural.
    if (ClauseCodePos == 0 && WordClass < 2 && Plural > 0) {
        Partitive_Of_Maton(T(-2));
        Decline(T(0), 1, 4);
        return Complete(U"01");
    }

    // After a postposition and a pronoun an adjective counts as a noun.
    if (CodesEnd(U"6129") && WordClass == 5) WordClass = 1;

    // Postposition, pronoun, noun at the phrase's end: pronoun, genitive
    // noun, postposition, all in the postposition's slot.
    if (CodesEnd(U"6129") && WordClass < 3 && S(1) != U" ") {
        T(-4) = T(-2) + U" " + Declined_Form(0, 1 + Plural) + U" " + T(-4);
        TargetIndex -= 4;
        Drop_Code_Chars(4);
        return Complete(U"88");
    }
    // Inside a phrase the noun only takes the genitive.
    if (CodesEnd(U"6129") && WordClass < 3 && S(1) == U" ") {
        Decline(T(0), 1, 1 + Plural);
        return Complete(U"01");
    }

    // Postposition, pronoun, noun, noun at the phrase's end.
    if (CodesEnd(U"612901") && WordClass < 3 && S(1) != U" ") {
        T(-6) = T(-4) + U" " + T(-2) + U" " + Declined_Form(0, 1 + Plural) + U" " + T(-6);
        TargetIndex -= 6;
        Drop_Code_Chars(6);
        return Complete(U"88");
    }
    return false;
}

}  // namespace quorva
