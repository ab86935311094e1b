// Stage 7: simple pasts while the sentence holds no negation, "could" and
// "could have", coordinated genitives with "ja", a word moved in front of the
// previous one ("away", "after the", "to"), the shared verb-group rules,
// codes of auxiliaries and negations, a word ending in " not" split into its
// own slots, and "could not" when the sentence holds a negation.
#include "dictionary/lookup.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"

namespace quorva {

using namespace std::string_view_literals;

bool Stage7_Verb_Forms_Moved_Words_And_Negation(Stage7_Values& v) {
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && First_Code(U"78") == 0) {
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pt");
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && S(-2) == U"saattaa"sv) {
        T(-2) = U"could";
        return Complete(U"03");
    }
    // A genitive before "ja" takes it in as " and".
    if (WordClass < 3 && Gen(0) > 0 && S(2) == U"ja"sv) {
        Restore_Word_Case();
        T(0) += U" and";
        Append_Code(U"01");
        Consume(2);
        Set_Tag(0, U"g1");
        return true;
    }
    // The second part of "X- ja Y" joins the first.
    if (SourceIndex > 3 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && S(-2) == U"ja"sv &&
        S(-3) == U"- "sv) {
        T(-2) = T(-2) + U" " + T(0);
        Restore_Word_Case();
        TargetIndex -= 2;
        Gen(0) = 1;
        Set_Tag(0, U"g1");
        return true;
    }
    if (TargetIndex > 2 && PendingWord.empty() && T(0) == U"away"sv && PrevPendingWord == U"from"sv) {
        Merge_Back(2, U"away " + T(-2));
        return true;
    }
    if (PrevWordClass == 3 && PrevTense == 0 && CodesEnd(U"88") && Starts_With(T(-2), U"is "))
        Set_Code(-2, U"03");
    if (CodesEnd(U"010301") && PrevPendingWord.empty() && Tagged(-4, U"pp") && Fired(Apply_Verb_Group_Rules))
        return true;
    if (PendingWord.empty() && In_Short_List(T(0), U" am is are was were ")) {
        WordClass = 95;
        return Complete(U"95");
    }
    if (CodesEnd(U"03") && Starts_With(T(0), U"his ")) {
        Replace_Words(T(0), U"his ", U"the ");
        WordClass = 2;
    }
    // A participle after a genitive, with the waiting case preposition in front.
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        InList(PendingWord, CasePrepositions)) {
        Make_Past_Form();
        Merge_Back(2, PendingWord + U" the " + T(-2) + U" " + T(0));
        Set_Tag(0, U"pr");
        WordClass = 1;
        Tense = 0;
        return true;
    }
    if (CodesEnd(U"01") && T(0) == U"boy"sv && Tagged(-2, U"g1") && SourceToken == U"poika"sv) T(0) = U"son";
    if (CodesEnd(U"01") && T(0) == U"girl"sv && Tagged(-2, U"g1") && SourceToken == U"tyttö"sv)
        T(0) = U"daughter";
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"03") && T(-2) == U"accompanied"sv) {
        T(-2) = U"could have";
        Tense = 2;
        Make_Past_Form();
        return Complete(U"03");
    }
    if (PrevPendingWord.empty() && Gen(-2) == 0 && CodesEnd(U"01") && T(0) == U"action"sv &&
        SourceToken == U"toimi"sv) {
        T(0) = U"function";
        WordClass = 3;
        Tense = 1;
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pt");
    }
    if (CodesEnd(U"01") && PendingWord == U"after"sv) {
        if (WordClass == 3 && Tense > 0) Make_Past_Form();
        if (Tagged(-2, U"g1")) {
            T(-2) = U"after the " + T(-2);
            return Complete(U"88");
        }
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) Set_Tag(-2, U"g1");
    // "5 and 6": the second number joins the first over the "and" slot.
    if (WordClass == 5 && CodesEnd(U"0588") && T(-2) == U"and"sv && Tagged(-4, U"Nu") &&
        Numeric_Value(T(0)) > 0) {
        Merge_Back(4, T(-4) + U" and " + T(0));
        Drop_Code_Chars(2);
        return true;
    }
    if (CodesEnd(U"88") && WordClass == 3 && Headword == S(0) && !Listed_Finite_Form() &&
        Starts_With(T(-2), U"is ") && Ends_With(T(-2), U"ing")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // "sitä" before punctuation: "it" is dropped. At the first word there is
    // no slot to step back to, so the word is emptied where it stands and its
    // slot keeps a neutral code.
    if (T(0) == U"it"sv && S(0) == U"sitä"sv && S(1) != U" "sv) {
        if (TargetIndex > 2) {
            TargetIndex -= 2;
            return true;
        }
        T(0).clear();
        return Complete(U"88");
    }
    if (!PrevPendingWord.empty() && !PendingWord.empty() && WordClass < 3 && CodesEnd(U"01") &&
        PendingWord == PrevPendingWord && Lower_Proof(S(-2)) && Capital_Proof(S(0)))
        Set_Code(-2, U"88");
    // "in the" after "in" keeps only the preposition.
    if (WordClass < 3 && !PendingWord.empty() && !PrevPendingWord.empty() && Has_Blank(PendingWord) &&
        Ends_With(SourceToken, U"n")) {
        v.Pos = Len(PrevPendingWord);
        if (Left(PendingWord, v.Pos + 1) == PrevPendingWord + U" ") PendingWord = Left(PendingWord, v.Pos);
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"01")) {
        if (T(-2) == U"must not"sv) T(-2) = U"does not get";
        if (SourceToken == Headword) {
            Plural = 1;
            Make_Plural_Form();
            return Complete(U"03");
        }
    }
    if (TargetIndex > 2 && WordClass > 2 && WordClass != 5 && Ends_With(T(-2), U" of"))
        Remove_Words(T(-2), U" of");
    // "is not" in one slot: the word, a blank separator and "not" of its own.
    if (Ends_With(T(0), U" not")) {
        T(0) = Left(T(0), Len(T(0)) - 4);
        Append_Code(U"8878");
        Split_Off(U"not");
        return true;
    }
    if (WordClass < 3 && Plural > 0 && PossessivePronoun == U"its"sv) PossessivePronoun = U"their";
    v.Pos = First_Code(U"78");
    if (T(0) == U"could"sv && v.Pos > 0) {
        T(0) = U"could not";
        Neutralise_Slot(v.Pos);
        WordClass = 8;
    }
    return false;
}

}  // namespace quorva
