// Stage 7: compounds that share their last part ("kone- ja laitetekniikka"),
// the current word set against the previous one with the waiting preposition
// in mind, date words capitalised, the shared "to be" rules run on the
// previous word, "has"/"have" tidied and a negated "on" made "does not have";
// last, the side rules of the stage.
#include <algorithm>

#include "fianalyser/word_tool_calls.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/stage07/stage7_extra.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Joins the current word into the previous slot and drops the previous
// word's code: the joined slot is the current word again.
void Join_And_Go_On() {
    Merge_Back(2, T(-2) + U" " + T(0));
    Drop_Code_Chars(2);
}

// Runs the "to be" rules on the previous word. When they join that word into
// the slot before it, the current word and its separator move down with it,
// so the current word is neither lost nor left behind a stale copy, and the
// trail ends with the code of the joined slot.
void To_Be_Rules_On_Previous_Word() {
    const long saved = TargetIndex;
    TargetIndex -= 2;
    Apply_To_Be_Rules();
    Set_Tag(0, U"va");
    if (TargetIndex != saved - 2) {
        const Text separator = TargetWords[saved - 1];
        const Text word = TargetWords[saved];
        T(1) = separator;
        T(2) = word;
        if (Len(ClassCodes) > TargetIndex + 1)
            ClassCodes.resize(static_cast<size_t>(std::max(0L, TargetIndex + 1)));
    }
    TargetIndex += 2;
}

// "has"/"have" after a negation: "does not have", the negation's slot emptied.
bool Negated_Possession(Stage7_Values& v, TextView has, TextView negated) {
    Replace_Words(T(0), has, negated);
    Neutralise_Slot(v.Pos);
    return Complete(U"88");
}

}  // namespace

bool Stage7_Hyphen_Words_Pending_Prepositions_And_Negated_Possession(Stage7_Values& v) {
    // The first part of "X- ja Y" is a noun of its own.
    if (WordClass < 3 && S(1) == U"- "sv) return Complete(U"01");
    if (SourceIndex > 4 && WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && S(-3) == U"- "sv &&
        (S(-2) == U"ja"sv || S(-2) == U"tai"sv))
        Join_And_Go_On();

    if (TargetIndex > 2 && WordClass == 5 && !PendingWord.empty() &&
        In_Short_List_Lower(S(-2), U" melkein lähes yli  "))
        Join_And_Go_On();
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"Nu") &&
        PrevPendingWord != PendingWord) {
        Merge_Back(2, PendingWord + U" " + T(-2) + U" " + T(0));
        Set_Tag(0, U"pr");
        return true;
    }
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"05") && PrevPendingWord == PendingWord) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"01")) {
        T(0) = PendingWord + U" the " + T(0);
        return Complete_Tagged(U"05", U"pr");
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Ends_With(T(-2), U" and"))
        Join_And_Go_On();

    if (WordClass < 3 && !PendingWord.empty() && In_Date_Words(T(0))) Upper_Char(T(0), 1);
    if (WordClass < 3 && Gen(0) == 0 && !PendingWord.empty() && CodesEnd(U"0105") && Tagged(-4, U"pr") &&
        Tagged(-2, U"pr") && PrevPendingWord == PendingWord && Ending_In(PrevHeadword, 2, U" va vä ")) {
        To_Be_Rules_On_Previous_Word();
        PendingWord.clear();
    }

    // The first negation is read only by the two rules for "on" below; the
    // groups after this one set v.Pos before they read it.
    v.Pos = S(0) == U"on"sv ? First_Code(U"78") : 0;
    if (Ends_With(T(0), U" Has")) Replace_Words(T(0), U" Has", U" has");
    if (Ends_With(T(0), U" Have")) Replace_Words(T(0), U" Have", U" have");
    if (S(0) == U"on"sv && Ends_With(T(0), U" has") && v.Pos > 0)
        return Negated_Possession(v, U" has", U" does not have");
    if (S(0) == U"on"sv && Ends_With(T(0), U" have") && v.Pos > 0)
        return Negated_Possession(v, U" have", U" do not have");

    // The side rules report through the flag only a word they completed
    // themselves; what an earlier call left in it is kept apart.
    const long fired_before = RuleFired;
    RuleFired = 0;
    FiEn_Stage_7_Extra();
    if (RuleFired > 0) return true;
    RuleFired = fired_before;
    return false;
}

}  // namespace quorva
