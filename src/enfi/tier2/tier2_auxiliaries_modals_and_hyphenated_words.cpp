// The last second-tier rules: a trailing auxiliary moved behind the next
// noun, "further" before a verb, "should" before a noun, capitalised words
// inside a name, "sanantapa" as a verb, a waiting "to" after a verb whose
// headword ends in " to", classes of "ja", "lisää" and "oli ollut", the
// conditional, "to be" phrases, perfect and passive tenses after
// auxiliaries, -maton adjectives joined to the word before, and hyphenated
// names.
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier2_Auxiliaries_Modals_And_Hyphenated_Words() {
    // An auxiliary that ends the slot before a neutral slot moves behind
    // the noun; only the final one moves.
    if (CodesEnd(U"8801") && WordClass > 2 && SourceWords[SourceCount] != U"?") {
        for (const char32_t* auxiliary : {U" on", U" ovat", U" oli"}) {
            if (Right(T(-4), Len(auxiliary)) == auxiliary) {
                Remove_Final(T(-4), auxiliary);
                T(-2) += auxiliary;
            }
        }
    }

    // "further" before a verb: "edelleen" after the verb.
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0) {
        if (S(-2) == U"further" && T(-2) == U"edistää") {
            Join_Back(T(0) + U" edelleen");
            Remove_Last_Code();
            WordClass = 8;
        }
    }

    // "should" before a noun is "if".
    if (TargetIndex > 2 && WordClass < 3) {
        if (T(-2) == U"pitäisi") {
            T(-2) = U"jos";
            Set_Code(-2, U"88");
        }
    }

    // A capitalised word inside a name stays as written.
    if (SourceIndex > 2 && S(1) == U" " && WordClass < 3 && Capital_Proof(SourceWord) &&
        Capital_Proof(S(2))) {
        if (Same_Lower(SourceWord, Headword)) T(0) = Headword;
    }

    if (T(0) == U"sanantapa" && SourceIndex > 2) {
        if (!In_List_Lower(S(-2), U" a an the ")) {
            T(0) = U"sanoa";
            WordClass = 3;
            IngForm = 1;
        }
    }

    // A noun after a verb whose headword ends in " to": the "to" waits in
    // the slot before the noun.
    if (CodesEnd(U"03") && Right(PrevHeadword, 3) == U" to" && WordClass < 3) {
        Open_Slot_After();
        T(-2) = U"to";
        Append_Code(U"90");
    }

    if (T(0) == U"ja" && InList(S(2), U" a an the ")) WordClass = 7;
    if (T(0) == U"lisää" && WordClass == 5) WordClass = 8;
    if (T(0) == U"oli ollut") WordClass = 95;

    if (WordClass == 3) Make_Conditional();

    if (Left(Headword, 6) == U"to be " && S(1) == U" ") return Complete(U"88");

    // A participle after an auxiliary, with no verb yet: the perfect.
    if (Has_Code(U"95") && WordClass == 3 && !Has_Code(U"03") && Tense > 0) {
        if (!InList(S(-2), U" to will could would should must ")) Tense = 2;
    }

    if (TargetIndex > 2 && WordClass == 3) {
        if (Right(T(-2), 6) == U" ollut") {
            Tense = 3;
            Set_Code(-2, U"95");
        }
        if (T(-2) == U"pitäisi olla" && Tense == 0) T(-2) = U"pitäisi";
    }

    // A -maton/-mätön adjective before punctuation joins the word before it
    // in the partitive.
    if (S(1) != U" " && CodesEnd(U"05") && WordClass == 5 && InList(Right(T(0), 5), U" maton mätön ")) {
        const Text ending = Right(T(0), 5) == U"maton" ? U"ta" : U"tä";
        Join_Back(T(-2) + U" " + T(0) + ending);
        Remove_Last_Code();
    }

    // A passive participle without a hyphen reads as the simple past.
    const long hyphen = InStr(T(0), U"-");
    if (CodesEnd(U"01") && WordClass == 3 && Tense == 3 && hyphen == 0) Tense = 1;
    if (CodesEnd(U"0188") && WordClass == 3 && Tense == 3 && hyphen == 0) Tense = 1;

    // A hyphenated name: capitals at its start and after the first hyphen.
    if (WordClass < 3 && hyphen > 0 && Capital_Proof(SourceWord)) {
        Upper_Char(T(0), 1);
        Upper_Char(T(0), hyphen + 1);
    }
    return false;
}

}  // namespace quorva
