// Second-tier rules that finish verbs and the nouns that depend on them: a
// simple past after a noun, two verb codes in a row, "to" before a verb, a
// noun after a number in the partitive singular, "molempi" before "and", a
// genitive object at the sentence's end, possessor and "g1" joins, and a
// plural subject with its verb at the start of the sentence.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/shared/verb_government.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier2_Past_Forms_Objects_And_Genitive_Joins() {
    // A simple past after a noun, with no auxiliary in the sentence.
    if (CodesEnd(U"01") && WordClass == 3 && Tense == 1 && !Has_Code(U"95")) {
        Verb_Form(2);
        Tense = 0;
        Set_Code(-2, U"88");
    }

    if (CodesEnd(U"0303") && (WordClass < 3 || WordClass == 5)) Set_Code(-4, U"8888");

    // "to" before a verb gives the verb its slot.
    if (CodesEnd(U"0390") && WordClass == 3) {
        if (T(-2) == U"to") {
            Join_Back(T(0));
            Remove_Last_Code();
        }
    }

    // A noun after a number: the partitive singular joins the number.
    if (CodesEnd(U"05") && WordClass < 3) {
        if (Tag(-2) == U"Nu") {
            Decline(T(0), 1, 7);
            Join_Back(T(-2) + U" " + T(0));
            Remove_Last_Code();
            Set_Tag(0, U"  ");
            if (CodesEnd(U"03")) {
                Remove_Last_Code();
                ClassCodes += U"88";
            }
        }
    }

    if (CodesEnd(U"05") && WordClass < 3 && S(2) == U"and") {
        if (Lower_Is(T(-2), U"molempi")) T(-2) = U"sekä";
    }

    // A noun after a verb as the sentence's last word: the genitive object.
    if (CodesEnd(U"03") && WordClass < 3 && SourceIndex + 1 >= SourceCount) {
        if (!Governed_Object()) Decline_Object_Noun();
        return Complete(U"01");
    }

    // A possessor after a noun: the noun before it takes the genitive and
    // the joined slot is the possessor.
    if (CodesEnd(U"01") && WordClass < 3 && Gen(0) > 0) {
        const long plural = Tag(-2) == U"pl" ? 1 : 0;
        Join_Back(Declined_Form(-2, plural + 1) + U" " + T(0));
        Gen(0) = 1;
        Remove_Last_Code();
    }

    // A noun after a "g1" word joins it, a plural one in the partitive
    // plural.
    if (CodesEnd(U"01") && ClauseCodePos == 0 && WordClass < 3 && Gen(0) == 0) {
        if (Tag(-2) == U"g1") {
            Get_Finnish_Endings(1, T(0));
            if (Plural == 0) {
                FinnishEndings[4].clear();
                EndingCut = 0;
            }
            Join_Back(T(-2) + U" " + Form_Or_Word(T(0), 4));
            Gen(0) = 0;
            Set_Tag(0, U"  ");
            Remove_Last_Code();
        }
    }

    // A plural noun and a verb opening the sentence: the nominative plural
    // and the third person plural.
    if (Codes_Is(U"0103")) {
        if (TagAt(1) == U"pl" && TagAt(3) != U"pp") {
            const Text ending = Right(T(-2), 1) == U"a" ? U"vat" : U"vät";
            T(-4) = Declined_Form(-4, 3);
            Get_Finnish_Endings(2, T(-2));
            const long past = TagAt(3) == U"pt" ? 1 : 0;
            T(-2) = Form_Or_Word(T(-2), past + 1) + ending;
            Set_Code_At(1, U"8888");
        }
    }
    return false;
}

}  // namespace quorva
