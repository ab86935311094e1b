// The last rules of stage 11: the first word of a sentence as a noun,
// held-back verbs placed after their word, "'s" possessives after a
// capitalised word, clean-ups of the previous word's code, verb-group calls
// for short sentences, perfects and past participles, "for N years", a
// target that ends in " is" split into two slots, and a few word senses.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage11/fien_stage11.h"
#include "fien/stage11/stage11_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The previous word's code becomes neutral, its tag and genitive mark go.
void Neutral_Previous_Word() {
    Set_Code(-2, U"88");
    Set_Tag(-2, U"  ");
    Gen(-2) = 0;
}

// A past participle as the verb of a perfect: its form, code and tag.
bool Complete_Past_Participle() {
    Make_Past_Form();
    Append_Code(U"03");
    Set_Tag(0, U"pp");
    return true;
}

// "X's Y" after a capitalised word that is no number, with the pending
// preposition in front: one slot, which keeps the code the trail has.
bool Possessive_After_Capitalised_Word() {
    if (!(TargetIndex > 3 && CodesEnd(U"01") && WordClass < 3 && !PendingWord.empty())) return false;
    if (!(Capital_Proof(T(-2)) && Number_Of(Left(T(-2), 1)) == 0)) return false;
    Restore_Word_Case();
    T(-2) = PendingWord + U" " + T(-2) + U"'s " + T(0);
    TargetIndex -= 2;
    Set_Tag(0, U"  ");
    Gen(0) = 0;
    return true;
}

// A noun phrase after a passive "... by" in a three-word sentence: the verb
// group settles it; when it did and the sentence goes on, the phrase takes
// its article and a comma closes it.
bool Agent_Noun_In_Short_Sentence() {
    if (!(Codes_Is(U"0103") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty())) return false;
    if (!(TagAt(TargetIndex - 4, 4) == U"g1pp"sv && Ends_With(T(-2), U" by"))) return false;
    Apply_Verb_Group_Rules(RuleFired);
    if (S(1) == U" "sv && RuleFired > 0) {
        S(1) = U", ";
        T(0) = U"the " + T(0);
    }
    return RuleFired > 0;
}

// "this is": the verb goes into a slot of its own after a new separator
// slot. The codes are written slot by slot: the word keeps "88" on its own
// slot and "is" takes "95" on the new one.
bool Split_Final_Is() {
    if (!Ends_With(T(0), U" is")) return false;
    // Whole words only: " island" keeps its letters.
    T(0) = Replace_Word(T(0), U" is", U"");
    Append_Code(U"88");
    TargetIndex += 1;
    T(0) = U" ";
    TargetIndex += 1;
    T(0) = U"is";
    Append_Code(U"95");
    return true;
}

}  // namespace

bool Stage11_First_Word_Codes_And_Splits() {
    if (TargetIndex > 2 && WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && T(-2) == U"former"sv)
        T(-2) = U"even";
    // The first word of the sentence is a noun: the trail starts over with it.
    if (TargetIndex == 1 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty()) {
        if (Plural > 0) Make_Plural_Form();
        ClassCodes = U"01";
        return true;
    }
    if (!PrevPendingWord.empty() && PrevWordClass < 3 && T(0) == U"near"sv && S(0) == U"lähellä"sv)
        return Complete(U"88");
    // An adjective in a "do" question whose verb waits: "does ... the big".
    if (TargetIndex > 2 && WordClass == 5 && !DeferredVerb.empty() && PendingWord.empty() && Gen(0) == 0) {
        if (In_Short_List_Lower(T(-2), U" do does did ")) T(0) = U"the " + T(0);
        return Complete(U"05");
    }
    // A held-back verb stands after the noun it waited for.
    if (WordClass < 3 && !DeferredVerb.empty() && PendingWord.empty()) {
        Restore_Word_Case();
        T(0) = T(0) + U" " + DeferredVerb;
        DeferredVerb.clear();
        return Complete(U"88");
    }
    if (Possessive_After_Capitalised_Word()) return true;
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"on"sv && T(-1) != U" "sv &&
        PrevPendingWord == U"with"sv)
        PrevPendingWord = U"in";
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Capital_Proof(S(0)) && Lower_Proof(S(-2)))
        Neutral_Previous_Word();
    if (WordClass < 3 && !PendingWord.empty() && Plural > 0 && PrevPlural == 0 && Gen(-2) > 0 &&
        CodesEnd(U"01")) {
        Neutral_Previous_Word();
        if (!Has_Blank(T(-2))) T(-2) = U"the " + T(-2);
    }
    // After punctuation the previous noun no longer heads the phrase.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        T(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"01") &&
        T(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && T(-1) != U" "sv) Plural = 1;
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) Set_Tag(-2, U"g1");
    if (CodesEnd(U"01") && T(0) == U"i represent"sv && Tagged(-2, U"g1")) {
        T(0) = U"front";
        Gen(0) = 1;
        WordClass = 1;
    }
    if (CodesEnd(U"01") && Starts_With(T(0), U"by ") && Ends_With(T(0), U"ing")) WordClass = 81;
    if (T(0) == U"amount"sv) {
        WordClass = 1;
        return Complete(U"01");
    }
    // "even" before a number takes the number in: "even 5".
    if (T(0) == U"even"sv && Ends_In_Digit(S(2))) {
        T(0) = T(0) + U" " + S(2);
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        SourceIndex += 2;
        return true;
    }
    if (WordClass == 5 && Holds(T(0), U"year")) WordClass = 1;
    if (PrevPendingWord.empty() && Codes_Is(U"010301") && WordClass > 2 && Fired(Apply_Verb_Group_Rules))
        return true;
    if (Agent_Noun_In_Short_Sentence()) return true;
    if (WordClass < 3 && Gen(0) > 0 && Codes_Is(U"0103") && TagAt(TargetIndex - 4, 4) == U"    "sv &&
        Starts_With(T(-2), U"is ") && Ends_With(T(-2), U"ing"))
        Set_Code(-2, U"88");
    if (CodesEnd(U"0103") && WordClass < 3 && PendingWord.empty() && S(1) != U" "sv && Gen(0) == 0 &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    // "to be X" after a word that waited for "to be": X joins it bare.
    if (TargetIndex > 2 && Starts_With(T(0), U"to be ") && PrevPendingWord == U"to be"sv) {
        Remove_All(T(0), U"to be ");
        long slot = TargetIndex;
        Strip_Article(slot);
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (TargetIndex > 2 && !DeferredVerb.empty() && WordClass > 2) {
        T(-2) = T(-2) + U" " + DeferredVerb;
        DeferredVerb.clear();
    }
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"95")) {
        if (T(-2) == U"is"sv) T(-2) = U"has";
        if (T(-2) == U"are"sv) T(-2) = U"have";
    }
    if (WordClass < 3 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"0301") && Capital_Proof(S(-2)))
        Set_Code(-4, U"88");
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"0195") && Starts_With(T(0), U"have "))
        return Complete_Past_Participle();
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 && DeferredVerb.empty() &&
        First_Code(U"78") == 0)
        return Complete_Past_Participle();
    // "3 vuoteen": "for 3 years", and "vuoteen" is passed over.
    if (S(2) == U"vuoteen"sv && Ends_In_Digit(T(0))) {
        T(0) = U"for " + T(0) + U" years";
        SourceIndex += 2;
        return Complete(U"88");
    }
    if (Split_Final_Is()) return true;
    if (CodesEnd(U"01") && T(0) == U"to received"sv) {
        T(0) = U"received";
        Set_Tag(0, U"pp");
        return Complete(U"03");
    }
    if (WordClass == 81 && T(0) == U"ahead"sv) T(0) = U"in front of";
    if (T(0) == U"separate"sv && Capital_Proof(S(2))) T(0) = U"sack";
    // "X muotoinen": "X-shaped", an adjective; "muotoinen" is passed over.
    if (WordClass < 3 && S(2) == U"muotoinen"sv) {
        T(0) += U"-shaped";
        WordClass = 5;
        SourceIndex += 2;
    }
    if (WordClass < 3 && PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        T(-1) != U" "sv)
        Set_Code(-2, U"88");
    return false;
}

}  // namespace quorva
