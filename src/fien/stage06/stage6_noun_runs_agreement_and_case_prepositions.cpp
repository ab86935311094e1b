// Second rules of stage 6: noun runs joined into one slot, the verb group
// handed a noun-verb run, "was"/"were" and "is"/"are" by number, "is still",
// "be" to "have" in perfect groups, participle marks, "to be" chains, the
// preposition of a case ending (through the case-ending routine), adessive
// possession "has"/"had", and the waiting preposition placed with its
// article.
#include "dictionary/lookup.h"
#include "fien/stage06/case_preposition.h"
#include "fien/stage06/leading_word_test.h"
#include "fien/stage06/stage6_blocks.h"
#include "fien/stage06/stage6_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

bool Stage6_Noun_Runs_Agreement_And_Case_Prepositions(Stage6_Locals& v) {
    // A noun after a number phrase, a verb and an adjective.
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"010305") &&
        Tagged(-2, U"Nu")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
        Set_Tag(0, U"  ");
        WordClass = 1;
        Gen(0) = 0;
    }
    // A postposition after its genitive noun: "under the table".
    if (TargetIndex > 2 && WordClass == 81 && CodesEnd(U"010301") && Tagged(-2, U"g1")) {
        Merge_Back(2, T(0) + U" the " + T(-2));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        Gen(0) = 0;
        return true;
    }
    if (CodesEnd(U"0103") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    // A noun after its adjective: one slot, made plural after a number.
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05")) {
        if (Tagged(-2, U"Nu")) Plural = 1;
        if (Plural > 0) Make_Plural_Form();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"  ");
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"010301") &&
        Tagged(-6, U"pr") && Tagged(-4, U"  ") && Tagged(-2, U"  ")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
        if (Fired(Apply_Verb_Group_Rules)) return true;
    }
    // "X and Y" with neither tagged: one slot.
    if (TargetIndex > 4 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0188") &&
        Tagged(-4, U"  ") && Tagged(-2, U"  ") && In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        T(-4) = T(-4) + U" " + T(-2) + U" " + T(0);
        TargetIndex -= 4;
        Drop_Code_Chars(2);
        return true;
    }
    if (TargetIndex > 2) {
        if (WordClass == 3 && PendingWord == U"was"sv && Lower_Is(S(-2), U"jotka"sv)) PendingWord = U"were";
        // A left-over "do" before a verb.
        if (WordClass == 3 && Ends_With(T(-2), U" do")) T(-2) = Replace_Word(T(-2), U" do", U"");
        if (T(0) == U"still"sv && Starts_With(T(-2), U"is ")) {
            T(-2) = Replace_Word(T(-2), U"is ", U"is still ");
            TargetIndex -= 2;
            return true;
        }
    }
    // A perfect group: "will be done" is "will have done".
    if (TargetIndex > 4 && WordClass == 3 && Tense > 1 && Ends_With(T(-4), U" be"))
        T(-4) = Replace_Word(T(-4), U" be", U" have");
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && Ends_With(T(-2), U" be")) Tense = 2;
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && S(1) != U" "sv &&
        (CodesEnd(U"0103") || CodesEnd(U"010305")) && Fired(Apply_Verb_Group_Rules))
        return true;
    if (SourceIndex > 3 && PrevPlural > 0 && Capital_Proof(S(-2))) PrevPlural = 0;
    if (CodesEnd(U"03") && SourceToken == U"ilmaista"sv) {
        T(0) = U"free";
        WordClass = 5;
    }
    if (PrevPlural > 0 && CodesEnd(U"01") && Starts_With(T(0), U"is "))
        T(0) = Replace_Word(T(0), U"is ", U"are ");
    // A participle after an object pronoun: "you are seen".
    if (WordClass == 3 && Tense == 2 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"29")) {
        v.InsertWord = U"is";
        if (In_Short_List(S(-2), U" sinua minua meitä heitä ")) v.InsertWord = U"are";
        Make_Past_Form();
        T(0) = v.InsertWord + U" " + T(0);
        return Complete_Tagged(U"03", U"pp");
    }
    if (PrevTense > 0 && CodesEnd(U"03") && Starts_With(T(0), U"to have ")) return Complete(U"88");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && Ending_In(S(-2), 3, U" ttu tty ")) {
        Set_Code(-2, U"03");
        Set_Tag(-2, U"pp");
    }
    if (TargetIndex > 2 && WordClass == 5 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Ends_With(T(-2), U" and")) Set_Tag(-2, U"g1");
    if (CodesEnd(U"03") && WordClass == 3 && Headword == SourceToken && !Listed_Finite_Form() &&
        Ends_With(T(-2), U"ing")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // A hyphenated first part before "ja": "koti- ja ..." is "home and".
    if (WordClass < 3 && CodesEnd(U"01") && S(1) == U"- "sv && S(2) == U"ja"sv) {
        T(0) += U" and";
        Consume(2);
        return Complete(U"01");
    }
    if (TargetIndex > 2 && WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        Tagged(-2, U"g1") && Number_Of(T(0)) > 0) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    if (TargetIndex > 2 && WordClass == 5 && Gen(0) > 0 && T(-2) == U"already"sv)
        return Complete_Tagged(U"05", U"g1");
    if (TargetIndex > 2 && WordClass == 9 && Starts_With(T(0), U"to be ") && Starts_With(T(-2), U"to be ")) {
        Apply_To_Be_Rules();
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }

    // A translation that begins with a preposition: the preposition waits
    // for the next word, or the case-ending routine decides.
    // (The blank is read only by this rule, which asks for a phrase word.)
    if (WordClass == 9) v.BlankPos = First_Blank(T(0));
    if (WordClass == 9 && v.BlankPos > 0 && !Starts_With(T(0), U"to be ") &&
        !Starts_With(T(0), U"to have ")) {
        if (Leads_In_List(Left(T(0), v.BlankPos), CasePrepositions) && CodesEnd(U"88") &&
            !In_Short_List(T(-2), U" and or ")) {
            Append_Code(U"01");
            Set_Tag(0, U"pr");
            PendingWord = Left(T(0), v.BlankPos - 1);
            return true;
        }
        Choose_Case_Preposition(RuleFired);
        if (TargetIndex > 2 && !PendingWord.empty() && RuleFired == 0 && PendingWord == PrevPendingWord) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + T(-1) + T(0));
            return true;
        }
        if (RuleFired > 0) return true;
    }
    // An adessive before "on"/"oli" is the possessor: "Matilla on" is "Matti has".
    if (WordClass < 3 && S(1) == U" "sv && In_Short_List(PendingWord, U" at on with in ") &&
        Ending_In(SourceToken, 3, U" lla llä ")) {
        if (S(2) == U"on"sv || S(2) == U"oli"sv) {
            Restore_Word_Case();
            T(0) += S(2) == U"on"sv ? U" has" : U" had";
            return Complete(U"88");
        }
    }
    // A verbal noun in -minen after a genitive: "in building".
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Ends_With(Headword, U"minen") && Ends_With(T(0), U"ing")) {
        T(0) = PendingWord + U" " + T(0);
        PendingWord.clear();
        WordClass = 81;
    }
    if (WordClass == 3 && Tense == 2 && In_Short_List(PendingWord, U" was were ") && First_Code(U"78") == 0) {
        PendingWord = PrevPlural == 0 ? U"was" : U"were";
        Make_Past_Form();
        T(0) = PendingWord + U" " + T(0);
        Set_Tag(0, U"pp");
        return Complete(U"03");
    }
    if (TargetIndex > 2 && CodesEnd(U"01") && PendingWord == U"in"sv && Tagged(-2, U"g1") &&
        Ending_In(S(0), 5, U" sessa sessä ")) {
        Merge_Back(2, PendingWord + U" the " + T(-2) + U" " + T(0));
        Set_Tag(0, U"  ");
        return true;
    }
    if (TargetIndex > 2 && !PrevPendingWord.empty() && CodesEnd(U"01") && Ends_With(S(0), U"minen")) {
        Merge_Back(2, T(0) + U" " + T(-2));
        Set_Tag(0, U"  ");
        return true;
    }
    // An adjective and its noun under one preposition.
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") &&
        PendingWord == PrevPendingWord) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        return true;
    }
    if (TargetIndex > 2 && WordClass == 5 && !PendingWord.empty() && !PrevPendingWord.empty() &&
        CodesEnd(U"05") && PendingWord != PrevPendingWord) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + PendingWord + U" " + T(0));
        return true;
    }
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"03")) return Complete_Tagged(U"05", U"g1");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03")) {
        Restore_Word_Case();
        return Complete_Tagged(U"01", U"g1");
    }
    if (WordClass < 3 && SourceIndex > 2 && TargetIndex > 2 && OriginalWordClass != 4 && !Has_Blank(T(0)) &&
        In_Short_List_Lower(S(-2), kDegreeWords)) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
        Gen(0) = Gen(2);
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && PendingWord == PrevPendingWord &&
        Lower_Proof(S(-2)) && Capital_Proof(S(0)))
        Set_Code(-2, U"88");
    // The waiting preposition with "the", or bare before a name.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"78")) {
        v.InsertWord = Lower_Proof(S(0)) ? U" the " : U" ";
        Restore_Word_Case();
        T(0) = PendingWord + v.InsertWord + T(0);
        return Complete_Tagged(U"01", U"pr");
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"88")) {
        if (FirstMention == 1) {
            long slot = TargetIndex;
            Choose_Article(slot, v.Article);
        } else {
            v.Article = U"the";
        }
        // A test named before the word is set off by a comma.
        if (T(-2) == U"test"sv || Ends_With(T(-2), U" test")) T(-1) = U", ";
        if (Capital_Proof(T(0))) v.Article.clear();
        Restore_Word_Case();
        T(0) = PendingWord + U" " + v.Article + U" " + T(0);
        return Complete_Tagged(U"01", U"pr");
    }
    return false;
}

}  // namespace quorva
