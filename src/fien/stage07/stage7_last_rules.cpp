// Stage 7, last rules: codes of the previous word corrected, "ja" and a number
// taken into a number, the shared verb-group rules for perfect and passive
// groups, the second part of a compound pair, "should", a date with its
// number, "it" after a verb, "degrees", progressive senses and "is"/"are"
// with an -ing form.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

bool Stage7_Last_Rules(Stage7_Values& v) {
    v.Pos = First_Code(U"95");
    if (S(1) == U", "sv && v.Pos > 0) Set_Code_At(v.Pos, U"88");
    if (WordClass < 3 && CodesEnd(U"05") && Tagged(-2, U"g1")) Set_Code(-2, U"01");
    // "5 ja 6": the second number is taken in, when it stands in this sentence.
    if (PendingWord.empty() && Gen(0) == 0 && S(2) == U"ja"sv && Ends_In_Digit(S(4)) &&
        SourceIndex + 4 <= SourceCount && Numeric_Value(T(0)) > 0) {
        T(0) = T(0) + U" and " + S(4);
        Consume(4);
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0103")) {
        if (Tagged(-4, U"pr") && Tagged(-2, U"pp") && Fired(Apply_Verb_Group_Rules)) return true;
        if (Tagged(-4, U"g1") && Tagged(-2, U"pp") && Ends_With(T(-2), U" by") &&
            Fired(Apply_Verb_Group_Rules))
            return true;
    }
    if (SourceIndex > 4 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && S(-3) == U"- "sv &&
        In_Short_List(S(-2), U" ja tai ")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Tag(0, U"g1");
        Gen(0) = 1;
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && T(-2) == U"must not"sv)
        return Complete(U"03");
    if (TargetIndex > 2 && WordClass == 3 && S(0) == Headword && !Has_Blank(T(0))) {
        if (S(-2) == U"pitää"sv) T(-2) = U"should";
        if (S(-2) == U"saatetaan"sv) T(-2) = U"should";
    }
    if (In_Date_Words(T(0))) {
        Upper_Char(T(0), 1);
        if (SourceIndex + 2 < SourceCount && Numeric_Value(S(2)) > 0) {
            T(0) = T(0) + U" " + S(2);
            Consume(2);
        }
    }
    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"it"sv && S(-2) == U"sitä"sv && Headword == S(0)) {
        Merge_Back(2, T(0) + U" it");
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"8801") && Capital_Proof(S(0)) &&
        Starts_With(T(-4), U"is ") && Capital_Proof(T(-2)))
        Set_Code(-2, U"88");
    if (CodesEnd(U"01") && WordClass < 3 && Gen(0) > 0 && Lower_Proof(S(0)) && Blank(-2)) Set_Code(-2, U"88");
    if (PrevPlural == 0 && CodesEnd(U"01") && T(0) == U"returns"sv && S(0) == U"palaa"sv)
        T(0) = U"is burning";
    // A number before a genitive word joins it.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Ends_In_Digit(T(-2))) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (WordClass == 5 && CodesEnd(U"01")) Set_Code(-2, U"88");
    if (PendingWord.empty() && CodesEnd(U"05") && T(0) == U"degree"sv) {
        Merge_Back(2, T(-2) + U" degrees");
        Set_Code(0, U"01");
        Gen(0) = Gen(2);
        return true;
    }
    if (TargetIndex > 2 && !PendingPhrase.empty() && WordClass < 3 && Plural > 0 &&
        Lower_Is(T(-2), U"does"sv))
        T(-2) = U"do";
    if (!PendingPhrase.empty() && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Merge_Back(2, T(0) + U" of " + T(-2) + U" " + PendingPhrase);
        PendingPhrase.clear();
        DeferredVerb.clear();
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && !Tagged(-2, U"g1") && !Tagged(-2, U"pr"))
        Set_Code(-2, U"88");
    if (PrevPlural == 0 && CodesEnd(U"01") && T(0) == U"permit"sv && S(0) == U"lupaa"sv) {
        T(0) = U"is promising";
        return Complete(U"03");
    }
    if (WordClass < 3 && CodesEnd(U"01") && Holds(T(-2), U" of the ")) Set_Code(-2, U"88");
    // A base-form verb after its own noun form: "is"/"are" and the -ing form.
    if (CodesEnd(U"01") && WordClass == 3 && Headword == S(0) && !Listed_Finite_Form() && S(1) == U" "sv &&
        DeferredVerb.empty() && First_Code(U"78") == 0 && S(-2) == PrevHeadword) {
        v.Aux = PrevPlural > 0 ? U"are " : U"is ";
        IngForm = 1;
        Make_Ing_Form();
        T(0) = v.Aux + T(0);
        return Complete(U"03");
    }
    return false;
}

}  // namespace quorva
