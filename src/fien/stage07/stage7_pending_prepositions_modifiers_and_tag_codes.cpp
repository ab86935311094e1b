// Stage 7: where the waiting preposition goes (before the word with " the "
// or a blank by the letter case of the Finnish word, between two joined
// words, or exchanged for another), modifiers joined to the word before
// ("-ly" adverbs, degree words, Finnish determiners), a year after a date,
// and codes of earlier words corrected from their tags.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr RuleList kDegreeWordsBeforeIng =
    U" extremely all almost over next already still also again after yet under above ";
constexpr RuleList kDegreeWordsBeforeNoun =
    U" after before extremely all almost over next already still also again after ";
constexpr RuleList kDegreeWordsBeforeAdjective =
    U" extremely all almost over next already still also again after ";
constexpr Short_List kFinnishDeterminers(U" kaikki kauan liian oma niin näin ensi eri viime koko melko oma ");

// The waiting preposition goes before the word with `article`; the word is
// complete as a noun tagged with its preposition.
bool Preposition_Before_Word(TextView article) {
    Restore_Word_Case();
    T(0) = PendingWord + Text(article) + T(0);
    return Complete_Tagged(U"01", U"pr");
}

}  // namespace

bool Stage7_Pending_Prepositions_Modifiers_And_Tag_Codes(Stage7_Values& v) {
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"to"sv && PrevPendingWord == U"from"sv) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + PendingWord + U" " + T(0));
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && InList(PendingWord, CasePrepositions)) {
        v.Aux = Capital_Proof(S(0)) ? U" " : U" the ";
        if (Blank(-2) && Gen(-2) == 0) return Preposition_Before_Word(v.Aux);
    }

    if (WordClass < 3 && CodesEnd(U"05") && Tagged(-2, U"pp")) Set_Code(-2, U"03");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301") && Tagged(-4, U"pp") && Tagged(-2, U"g1"))
        Set_Code(-4, U"88");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"010301") && Tagged(-4, U"pt") &&
        Tagged(-2, U"g1"))
        Set_Code(-4, U"88");

    if (TargetIndex > 2 && PendingWord == U"for"sv && Starts_With(T(-2), U"to be ")) PendingWord = U"to be";
    if (PendingWord == U"on"sv && PrevPendingWord == U"with"sv) PendingWord = U"with";
    // The same preposition twice: the words share it, separator and all.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && PrevPendingWord == PendingWord) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(0, U"01");
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"88")) {
        v.Aux = Capital_Proof(S(0)) ? U" " : U" the ";
        return Preposition_Before_Word(v.Aux);
    }
    if (!PendingWord.empty() && CodesEnd(U"01") && PrevPendingWord == PendingWord && Capital_Proof(S(-2)) &&
        Lower_Proof(S(0)))
        Set_Code(-2, U"88");
    if (CodesEnd(U"05") && PendingWord == U"on"sv && Starts_With(T(-2), U"with ")) PendingWord = U"with";
    // An adjective after an adverb made of a -sti word joins it.
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"05") && Ends_With(T(-2), U"ly") &&
        Ends_With(S(-2), U"sti")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
    }
    if (!PrevPendingWord.empty() && !PendingWord.empty() && WordClass < 3 && CodesEnd(U"01") &&
        PrevPendingWord != PendingWord && Ending_In(S(-2), 3, U" nsa nsä "))
        Set_Tag(-2, U"g1");
    if (PendingWord.empty() && WordClass < 3 && Gen(0) == 0 && CodesEnd(U"05") && S(1) == U" -"sv) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    // "to be" moves in front of a degree word before an -ing form.
    if (TargetIndex > 2 && Starts_With(T(0), U"to be ") && Ends_With(T(0), U"ing") &&
        In_List_Lower(T(-2), kDegreeWordsBeforeIng)) {
        T(-2) = U"to be " + T(-2);
        Remove_Words(T(0), U"to be ");
        return Complete(U"88");
    }
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() &&
        In_List_Lower(T(-2), kDegreeWordsBeforeNoun)) {
        Set_Tag(-2, U"g1");
        Set_Code(-2, U"01");
        Gen(-2) = 1;
    }
    // A year after a date is taken into the date's slot.
    if (WordClass < 3 && !PendingWord.empty() && InList(PendingWord, CasePrepositions) &&
        In_Date_Words(T(0)) && Numeric_Value(S(2)) > 0) {
        T(0) = T(0) + U" " + S(2);
        Consume(2);
    }
    if (WordClass < 3 && SourceIndex > 2 && TargetIndex > 2 && PendingWord.empty() &&
        In_Short_List_Lower(S(-2), kFinnishDeterminers)) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
        Gen(0) = Gen(2);
    }
    if (CodesEnd(U"05") && WordClass == 3 && Tense == 2 && !PendingWord.empty() && Ends_With(T(-2), U"ly") &&
        Blank(-2)) {
        Make_Past_Form();
        Merge_Back(2, PendingWord + U" the " + T(-2) + U" " + T(0));
        Set_Tag(0, U"pr");
        return true;
    }
    if (!PrevPendingWord.empty() && !PendingWord.empty() && WordClass < 3 && CodesEnd(U"01") &&
        PrevPendingWord == PendingWord && Lower_Proof(S(-2)) && Capital_Proof(S(0)))
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && WordClass == 5 && !PendingWord.empty() &&
        In_List_Lower(T(-2), kDegreeWordsBeforeAdjective))
        Merge_Back(2, T(-2) + U" " + T(0));
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"to"sv && PrevPendingWord == U"for"sv &&
        Ends_With(S(-2), U"een"))
        PendingWord = U"for";
    // An adjective after a genitive: "of the house's big ...".
    if (!PendingWord.empty() && WordClass == 5 && CodesEnd(U"01") && !CodesEnd(U"0301")) {
        v.Aux = PrevPlural == 0 ? U"'s" : U"'";
        if (Gen(-2) > 0) {
            Merge_Back(2, PendingWord + U" " + T(-2) + v.Aux + U" " + T(0));
            Set_Code(0, U"05");
            Set_Tag(0, U"pr");
            return true;
        }
    }
    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Capital_Proof(T(-2))) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(-2) + U" " + T(0));
        Set_Tag(0, U"pr");
        return true;
    }
    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"03")) {
        v.Aux = Lower_Proof(S(0)) ? U" the " : U" ";
        return Preposition_Before_Word(v.Aux);
    }
    if (WordClass < 3 && Plural > 0 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") &&
        Tagged(-4, U"pr") && Tagged(-2, U"va") && Ending_In(S(-2), 3, U" via viä "))
        Set_Tag(-4, U"pr  ");
    return false;
}

}  // namespace quorva
