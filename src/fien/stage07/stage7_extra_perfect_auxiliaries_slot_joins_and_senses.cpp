// Side rules of stage 7, second block: "is"/"are" of an earlier slot made
// perfect auxiliaries, "has"/"have" put before a bare participle, a negated
// "been", "the" after partitives, "of" after ordinals, words joined after
// "former", a present participle or a spaced dash, quoted words, titles,
// a name in the genitive at the start, and a few senses.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage06/leading_word_test.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/stage07/stage7_extra_blocks.h"
#include "fien/stage07/stage7_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Ordinals and fractions after which "from" is "of". Whole words only; the
// ordinal is accepted in its right spelling beside the misspelt one.
constexpr RuleList kOrdinalsAndFractions =
    U" quarter half first second third fourth fifth sixth seventh eigth eighth ninth tenth ";

// The pronoun subject that a -nsa/-nsä form with an -ing word speaks of.
void Subject_From_Possessive() {
    if (PossessivePronoun == U"their"sv) PendingWord = U"they are";
    if (PossessivePronoun == U"his"sv) PendingWord = U"he is";
    if (PossessivePronoun == U"her"sv) PendingWord = U"she is";
    if (PossessivePronoun == U"its"sv) PendingWord = U"it is";
}

}  // namespace

bool Stage7_Extra_Perfect_Auxiliaries_Slot_Joins_And_Senses(Stage7_Extra_Locals&) {
    // "is" and "are" before a past participle become "has" and "have".
    if (Tense == 2 && TargetIndex > 2 && WordClass == 3) {
        if (Ends_With(T(-2), U" is")) Replace_Words(T(-2), U" is", U" has");
        if (Ends_With(T(-2), U" are")) Replace_Words(T(-2), U" are", U" have");
        if (Holds(T(-2), U" is ")) Replace_All(T(-2), U" is ", U" has ");
        if (Holds(T(-2), U" are ")) Replace_All(T(-2), U" are ", U" have ");
    }
    if (Tense == 2 && TargetIndex > 4 && WordClass == 3) {
        if (Holds(T(-4), U" is ")) Replace_All(T(-4), U" is ", U" has ");
        if (Holds(T(-4), U" are ")) Replace_All(T(-4), U" are ", U" have ");
    }
    if (WordClass == 3 && Tense == 2 && CodeAt(1) == U"95"sv && Lower_Is(TargetWords[1], U"is"sv))
        TargetWords[1] = U"has";
    if (CodesEnd(U"88") && Ends_With(T(-2), U"ing")) {
        for (TextView auxiliary : {U"is ", U"are ", U"was ", U"were "})
            if (Starts_With(T(-2), auxiliary)) Set_Code(-2, U"03");
    }
    if (WordClass < 3 && CodesEnd(U"0305") && Ending_In(S(0), 3, U" tta ttä ") && !Has_Blank(T(-2)))
        T(-2) = U"the " + T(-2);
    if (WordClass < 2 && CodesEnd(U"0305") && Ending_In(S(0), 2, U" ta tä ") && !Has_Blank(T(-2)))
        T(-2) = U"the " + T(-2);
    // A bare past participle after a noun: "has"/"have" in its slot, the
    // participle in a slot of its own after it.
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"01") && Ending_In(S(0), 2, U" ut yt et ") &&
        First_Code(U"95") == 0) {
        const Text participle = T(0);
        T(0) = PrevPlural == 0 ? U"has" : U"have";
        Append_Code(U"95");
        Split_Off(participle);
    }
    const long negation = First_Code(U"78");
    if (negation > 0 && T(0) == U"been"sv) {
        T(0) = U"has not been";
        Neutralise_Slot(negation);
    }
    // A preposition phrase of class 9 goes to the "to be" rules.
    if (WordClass == 9 && TargetIndex > 2 && Has_Blank(T(0))) {
        const long blank = First_Blank(T(0));
        // A "to be" rule that completes the word ends the list and the word.
        if (Leads_In_List(Left(T(0), blank), CasePrepositions) || Starts_With(T(0), U"with ")) {
            Apply_To_Be_Rules();
            if (RuleFired > 0) return true;
        }
    }
    // "from" after an ordinal or a fraction is "of"; an emptied slot is none.
    if (TargetIndex > 2 && PendingWord == U"from"sv && In_List_Lower(T(-2), kOrdinalsAndFractions))
        PendingWord = U"of";
    if (TargetIndex > 2 && PrevPlural > 0 && T(-2) == U"increases"sv && S(-2) == U"lisää"sv) T(-2) = U"more";
    if (WordClass < 3 && CodesEnd(U"01") && S(-1) == U" -"sv) Join_Into_Previous_Slot();
    // A quoted word before a postposition keeps its quotes in its own slot.
    if (TargetIndex > 3 && WordClass == 81 && CodesEnd(U"01") && Trim(T(-1)) == U"\""sv &&
        Trim(T(-3)) == U"\""sv) {
        T(-2) = U"\"" + T(-2) + U"\"";
        T(-1) = U" ";
        T(-3) = U" ";
    }
    if (T(0) == U"intend"sv && S(0) == U"aio"sv) WordClass = 3;
    if (S(1) == U" "sv && Ends_With(S(0), U"ministeri") && Capital_Proof(S(2))) Join_Title_And_Name();
    if (S(1) != U" "sv && Ends_With(T(0), U" for")) T(0) = Left(T(0), Len(T(0)) - 4);
    // A name carried over in the genitive at the start of the sentence loses
    // its ending once: "-in" or else "-n".
    if (TargetIndex == 1 && WordClass != 2 && T(0) == S(0)) {
        if (Ends_With(T(0), U"in")) {
            T(0) = Left(T(0), Len(T(0)) - 2);
            Gen(0) = 1;
            WordClass = 2;
        } else if (Ends_With(T(0), U"n")) {
            T(0) = Left(T(0), Len(T(0)) - 1);
            Gen(0) = 1;
            WordClass = 2;
        }
    }
    if (WordClass == 5 && !PendingWord.empty() && Ending_In(S(0), 3, U" nsa nsä ") &&
        Ends_With(T(0), U"ing")) {
        Subject_From_Possessive();
        T(0) = PendingWord + U" " + T(0);
        WordClass = 8;
        return true;
    }
    if (WordClass < 3 && Plural > 0 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        T(-2) == U"ends"sv && S(-2) == U"loput"sv)
        T(-2) = U"rest of the";
    if (WordClass < 3 && CodesEnd(U"05") && T(-2) == U"former"sv) Join_Into_Previous_Slot();
    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"0305") &&
        Ending_In(PrevHeadword, 3, U" ava ävä "))
        Join_Into_Previous_Slot();
    if (Gen(-2) > 0 && CodesEnd(U"01") && S(0) == U"purkua"sv) {
        T(0) = U"easing";
        WordClass = 2;
    }
    if (Tense == 2 && TargetIndex > 2 && WordClass == 3) {
        if (Starts_With(T(-2), U"do ")) Replace_Words(T(-2), U"do ", U"have ");
        if (Starts_With(T(-2), U"does ")) Replace_Words(T(-2), U"does ", U"has ");
    }
    // An infinitive after "can" is complete as it stands.
    if (TargetIndex > 2 && WordClass == 3 && DeferredVerb.empty() && S(0) == Headword &&
        Starts_With(T(-2), U"can ")) {
        Append_Code(U"03");
        return true;
    }
    if (S(1) != U" "sv && Ends_With(T(0), U" for")) Remove_Words(T(0), U" for");
    return false;
}

}  // namespace quorva
