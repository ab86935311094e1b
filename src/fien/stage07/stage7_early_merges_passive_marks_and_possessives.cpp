// Stage 7: merges at the start of the sentence, the shared verb-group rules
// after a noun-verb-noun trail, participles ending in " by", "around",
// phrases led by a case preposition, the first word as a noun; verb and noun
// forms repaired ("be " dropped after an auxiliary, "when" before a past);
// "would be" marked for a later perfect; possessives that agree with a
// female subject; a doubled "to be", "to" before a verb, names joined.
#include "dictionary/lookup.h"
#include "fien/stage06/leading_word_test.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"

namespace quorva {

using namespace std::string_view_literals;

bool Stage7_Early_Merges_Passive_Marks_And_Possessives(Stage7_Values& v) {
    // The second word of the sentence goes before a first word tagged with
    // its preposition.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"01") && Tagged(-2, U"pr")) {
        Restore_Word_Case();
        Merge_Back(2, T(0) + U" " + T(-2));
        ClassCodes = U"88";
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0103")) {
        if (WordClass == 2) WordClass = 1;
        if (Tagged(-4, U"pr") && Tagged(-2, U"pp")) Apply_Verb_Group_Rules(RuleFired);
        if (RuleFired > 0) return true;
    }
    if (WordClass == 3 && Tense == 0 && CodesEnd(U"01") && Ends_With(T(0), U" by"))
        return Complete_Tagged(U"03", U"pp");
    if (TargetIndex > 2 && Gen(-2) == 0 && T(0) == U"around"sv) return Complete(U"88");
    // A function-word phrase led by a case preposition is a noun phrase.
    v.Pos = First_Blank(T(0));
    if (WordClass == 9 && v.Pos > 0 && !Starts_With(T(0), U"to be ") && !Starts_With(T(0), U"to have ") &&
        Leads_In_List(Left(T(0), v.Pos), CasePrepositions) && !CodesEnd(U"01"))
        return Complete_Tagged(U"01", U"pr");
    if (TargetIndex == 1 && WordClass < 3 && PendingWord.empty()) {
        if (Plural > 0) Make_Plural_Form();
        if (Gen(0) > 0) Set_Tag_At(1, U"g1");
        ClassCodes = U"01";
        return true;
    }

    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && CodesEnd(U"95") && Starts_With(T(0), U"be ")) {
        Remove_Words(T(0), U"be ");
        Set_Code(-2, U"88");
        return Complete(U"88");
    }
    if (WordClass == 3 && CodesEnd(U"01") && T(0) == U"support"sv && Tagged(-2, U"g1") &&
        SourceToken == U"tukea"sv)
        WordClass = 2;
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"01") && PendingWord == U"when"sv && Tagged(-2, U"g1")) {
        T(-2) = U"when " + T(-2);
        Make_Past_Form();
        return Complete(U"03");
    }
    if (TargetIndex > 2 && T(-2) == U"at"sv && Numeric_Value(T(0)) > 0) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    // An -ing form of a -minen noun in the elative goes before the word before.
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && Ends_With(T(0), U"ing") &&
        Ends_With(Headword, U"minen") && Ending_In(S(0), 5, U" mista mistä ")) {
        T(-2) = T(0) + U" " + T(-2);
        Set_Code(0, U"88");
        TargetIndex -= 2;
        return true;
    }

    // "would be" is marked so that a later perfect makes it "would have".
    if (PendingPhrase.empty() && DeferredVerb.empty() && T(0) == U"would be"sv && First_Code(U"78") == 0)
        return Complete(U"97");
    if (PossessivePronoun == U"her"sv) {
        if (PendingWord == U"his"sv) PendingWord = U"her";
        if (T(0) == U"its"sv) T(0) = U"her";
        if (T(0) == U"his"sv) T(0) = U"her";
    }

    if (TargetIndex > 2 && T(-2) == U"to be"sv && Starts_With(T(0), U"to be ")) T(-2).clear();
    if (WordClass == 3 && PendingWord == U"to"sv) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Ends_With(SourceToken, U"iin"))
        PendingWord = U"was";
    if (Gen(-2) == 0 && CodesEnd(U"01") && T(0) == U"action"sv && S(0) == U"toimi"sv) {
        T(0) = U"function";
        WordClass = 3;
        Tense = 1;
    }
    // A capitalised word and the noun after it are one name.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") && Capital_Proof(T(-2)) &&
        !Ends_With(T(-2), U"'s") && !Holds(T(-2), U"'s")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && Plural > 0 && PrevPlural == 0 && CodesEnd(U"0301") &&
        Tagged(-2, U"g1"))
        Set_Code(-2, U"88");
    return false;
}

}  // namespace quorva
