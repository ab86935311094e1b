// Second-tier rules for a participle adjective before a plural noun, the
// English "'s" genitive, irregular pasts and participles from the verb
// entry, runs of untranslated capitalised words, "eri" with a noun, and
// the phrases around Finnish postpositions: a noun and "of", "kanssa"
// before an adjective, "määrä of", coordination and the possessive suffix.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// An "of" slot after the current word, coded "91"; the English "of" is
// taken with it.
void Open_Of_Slot() {
    Split_Off(U"of");
    Append_Code(U"91");
    SourceIndex += 2;
}

}  // namespace

bool Tier2_Genitive_S_Verb_Pasts_And_Postpositions() {
    // A participle adjective in -ava/-ävä before a plural noun: its plural
    // form, and the noun in the partitive plural joins it.
    if (CodesEnd(U"01") && WordClass < 3 && Plural > 0) {
        if (InList(Right(T(-2), 3), U" ava ävä ")) {
            T(-2) = Left(T(-2), Len(T(-2)) - 1) + U"i" + Right(T(-2), 1);
            Join_Back(T(-2) + U" " + Declined_Form(0, 4));
            return true;
        }
    }

    // A possessor with "'s" before a noun: the genitive and the noun share
    // the possessor's slot.
    if (CodesEnd(U"01") && WordClass < 3) {
        if (Right(S(-2), 2) == U"'s" && Tag(-2) != U"g1") {
            T(-2) = Declined_Form(-2, 1) + U" " + T(0);
            Remove_Last_Code();
            TargetIndex -= 2;
        }
    }

    // A possessor with "'s" before a past participle: genitive and passive
    // participle in one adjective slot.
    if (CodesEnd(U"01") && WordClass == 3 && Tense > 0) {
        if (Right(S(-2), 2) == U"'s") {
            T(-2) = Declined_Form(-2, 1);
            Verb_Form(3);
            Join_Back(T(-2) + U" " + T(0));
            Set_Code(0, U"05");
            return true;
        }
    }

    // An irregular simple past (no English "-d"): the past stem.
    if (Right(SourceWord, 1) != U"d" && WordClass == 3 && Tense == 1) {
        Verb_Form(2);
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }

    // A passive participle used as an adjective.
    if (CodesEnd(U"07") && WordClass == 3 && Tense == 3) {
        Verb_Form(4);
        WordClass = 5;
        Tense = 0;
        Plural = 0;
    }

    // An untranslated capitalised word joins the untranslated word before
    // it.
    if (CodesEnd(U"01") && WordClass < 3 && Capital_Proof(SourceWord)) {
        if (UCase(T(-2)) == UCase(S(-2))) {
            Join_Back(T(-2) + U" " + T(0));
            Remove_Last_Code();
        }
    }

    // "eri" before a noun after a preposition.
    if (CodesEnd(U"9001") && WordClass < 3) {
        if (T(-2) == U"eri") {
            Join_Back(U"eri " + T(0));
            Remove_Last_Code();
        }
    }

    // A past after a noun and a neutral slot.
    if (CodesEnd(U"0188") && WordClass == 3 && Tense > 0) {
        if (Tag(-4) == U"  ") {
            Verb_Form(2);
            Append_Code(U"03");
            Set_Tag(0, U"pt");
            return true;
        }
    }

    // A noun before "of" after a postposition: its genitive joins the
    // postposition's noun and the current slot stands for the "of".
    if (CodesEnd(U"6101") && WordClass < 3 && S(2) == U"of") {
        T(-2) = T(-2) + U" " + Declined_Form(0, Plural + 1);
        T(0) = U"of";
        Append_Code(U"91");
        SourceIndex += 2;
        return true;
    }

    // "kanssa" before an adjective: "jolla on".
    if (CodesEnd(U"0161") && WordClass == 5) {
        if (T(-2) == U"kanssa") {
            T(-2) = U"jolla on";
            Set_Code(-2, U"88");
        }
    }

    // "määrä" before "of": the "of" gets a slot of its own.
    if (T(0) == U"määrä" && S(2) == U"of") {
        Split_Off(U"of");
        WordClass = 1;
        SourceIndex += 2;
        Append_Code(U"0191");
        return true;
    }

    if (Headword == U"report" && WordClass == 3 && S(2) == U"on") S(2) = U"from";

    if (CodesEnd(U"6101") && InList(T(0), U" ja tai vai ")) {
        Join_Back(T(-2) + U" " + T(0));
        return true;
    }

    // The possessive suffix after a postposition; an "of" after the word
    // gets a slot of its own. The word keeps a code of its own even when
    // the suffix routine did not settle it, so the "of" stays on its slot.
    if (CodesEnd(U"61") || (CodesEnd(U"6101") && !Has_Code(U"610191"))) {
        Add_Possessive_Suffix(RuleFired);
        if (S(2) == U"of") {
            if (RuleFired == 0) Append_Code(Class_Code(WordClass));
            Open_Of_Slot();
            RuleFired = 1;
        }
        if (RuleFired > 0) return true;
    }
    return false;
}

}  // namespace quorva
