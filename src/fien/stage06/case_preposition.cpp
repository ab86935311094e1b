// Case endings to prepositions: a word whose translation begins with the
// preposition of a Finnish case ending ("in", "on", "with", "as", ...) or is
// a single word. The rules adjust the preposition of the previous word, hand
// the preposition on through PendingWord or put the waiting one in front,
// join the word with its neighbours, and complete it as a noun "01" tagged
// "pr".
#include "fien/stage06/case_preposition.h"

#include "fien/stage05/word_list_copy.h"
#include "fien/stage06/leading_word_test.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Finnish degree and quantity words that share the preposition of the word
// after them ("koko talossa": "in the whole house").
constexpr Short_List kDegreeWordsSharingPreposition(
    U" kaikki kauan liian oma niin näin ensi eri viime koko melko yli ");

// Completes the current word as a noun with a preposition.
void Complete_With_Preposition(long& flag) {
    Append_Code(U"01");
    Set_Tag(0, U"pr");
    flag = 1;
}

// The head of a text: up to and including its first blank, "" without one.
Text Head(TextView s) {
    const long p = First_Blank(s);
    return p > 0 ? Left(s, p) : Text();
}

}  // namespace

void Choose_Case_Preposition(long& flag) {
    // "to" after "from": the whole "from ... to ..." phrase is one slot.
    if (SourceIndex > 2 && PrevPendingWord == U"to"sv && !Ending_In(SourceToken, 3, U" nsa nsä ") &&
        Right(S(-2), 1) != Right(S(0), 1)) {
        Complete_With_Preposition(flag);
        return;
    }
    if (TargetIndex > 2 && Starts_With(T(0), U"to ") && Starts_With(T(-2), U"from ")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        flag = 1;
        return;
    }
    const long blank_pos = First_Blank(T(0));

    // Only a case preposition, "with", "as" or a one-word translation goes on.
    if (!Leads_In_List(Head(T(0)), CasePrepositions) && !Starts_With(T(0), U"with ") &&
        !Starts_With(T(0), U"as "))
        return;

    // "with" before "on"/"oli" is possession: the verb will say "has".
    if (S(1) == U" "sv && Starts_With(T(0), U"with ") && In_Short_List(S(2), U" on oli ")) {
        T(0) = Replace_Word(T(0), U"with ", U"");
        PendingWord = U"on";
        WordClass = 1;
        return;
    }
    // A place "at" makes the previous "on" an "at" too.
    if ((CodesEnd(U"01") || CodesEnd(U"05")) && Starts_With(T(0), U"at ") && Starts_With(T(-2), U"on "))
        T(-2) = Replace_Word(T(-2), U"on ", U"at ");
    if (SourceIndex > 4 && CodesEnd(U"01") && Ends_With(T(-2), U" and")) Set_Tag(-2, U"g1");
    // Two adessives in a row are both instruments: "with ... with ...".
    if (CodesEnd(U"01") && Starts_With(T(0), U"with ") && Starts_With(T(-2), U"in ") &&
        Ending_In(S(-2), 3, U" lla llä "))
        T(-2) = Replace_Word(T(-2), U"in ", U"with ");
    if (CodesEnd(U"01") && Starts_With(T(0), U"with ") && Starts_With(T(-2), U"in ") &&
        Number_Of(S(-2)) > 0) {
        T(-2) = Replace_Word(T(-2), U"in ", U"with ");
        Plural = 1;
    }
    // After a function word, pronoun, auxiliary and the like the phrase
    // stands as it is.
    if (Last_Code_Value() > 5 && !CodesEnd(U"98")) {
        Complete_With_Preposition(flag);
        return;
    }
    // After a verb the preposition waits for the next word.
    if (PrevPendingWord.empty() && CodesEnd(U"03")) {
        Complete_With_Preposition(flag);
        if (blank_pos > 0) PendingWord = First_Word(T(0));
        if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"from"sv && S(-2) == U"vaikuttaa"sv)
            PendingWord.clear();
        return;
    }
    // "in the house and (in the) garden": one preposition for both.
    if (TargetIndex > 4 && CodesEnd(U"0188") && In_Short_List(T(-2), U" and or ") && Tagged(-4, U"pr") &&
        blank_pos > 0 && Head(T(0)) == LCase(Head(T(-4)))) {
        T(0) = Mid(T(0), blank_pos + 1);
        Apply_To_Be_Rules();
        Merge_Back(4, T(-4) + U" " + T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
        flag = 1;
        return;
    }
    // An inessive then an adessive: the place is complete as it stands.
    if (SourceIndex > 2 && Ending_In(S(-2), 3, U" ssa ssä ") && Ending_In(S(0), 3, U" lla llä ")) {
        Complete_With_Preposition(flag);
        return;
    }
    if (CodesEnd(U"01") && Lower_Proof(S(0)) && Blank(-2) && S(-1) != U" -"sv) {
        Complete_With_Preposition(flag);
        if (blank_pos > 0) PendingWord = First_Word(T(0));
        return;
    }
    if (CodesEnd(U"03")) {
        Complete_With_Preposition(flag);
        WordClass = 1;
        T(0) = PendingWord + U" " + T(0);
        return;
    }
    Replace_All(T(0), U" The ", U" ");
    if (WordClass < 3 && CodesEnd(U"01") && !Starts_With(S(-2), U"ihm") && Ends_With(T(-2), U" people"))
        Remove_All(T(-2), U" people");
    if (In_Short_List(T(0), U" first second third fourth fifth sixth seventh eighth eigth ninth tenth "))
        WordClass = 5;
    if (In_Number_Words(T(0))) WordClass = 5;
    if (PrevWordClass < 3 && CodesEnd(U"05")) {
        Complete_With_Preposition(flag);
        WordClass = 1;
        T(0) = PendingWord + U" " + T(0);
        return;
    }
    // The "to be" rules may complete the word themselves; nothing after them
    // may then give it a second code.
    Apply_To_Be_Rules();
    if (RuleFired > 0) {
        flag = 1;
        return;
    }
    // The second of two hyphen-joined words ("sisä- and ulkopuolella").
    if (TargetIndex > 2 && SourceIndex > 4 && S(-3) == U"- "sv && Ends_With(T(-2), U" and")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
    }
    if (PrevPendingWord.empty() && CodesEnd(U"01") && Ends_With(T(-2), U" and")) Set_Code(-2, U"88");
    // A number before the word shares its preposition.
    if (TargetIndex > 2 && CodesEnd(U"05") && Ends_In_Digit(S(-2))) {
        Merge_Back(2, PendingWord + U" " + T(-2) + U" " + T(0));
        Set_Tag(0, U"pr");
        flag = 1;
        return;
    }
    if (CodesEnd(U"05") && In_Number_Words(T(0)) && PendingWord == U"from"sv &&
        (In_Number_Words(T(-2)) || T(-2) == U"one"sv)) {
        PendingWord = U"of";
        Set_Code(-2, U"88");
    }
    // A genitive before the word: "in the city's house".
    if (TargetIndex > 2 && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(-2) + U" " + T(0));
        Set_Tag(0, U"pr");
        flag = 1;
        return;
    }
    Restore_Word_Case();
    if (TargetIndex > 2 && SourceIndex > 2 && CodesEnd(U"05") &&
        In_Short_List_Lower(S(-2), kDegreeWordsSharingPreposition)) {
        Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
        Set_Tag(0, U"pr");
        PendingWord.clear();
        if (Len(ClassCodes) >= 2) {
            Drop_Code_Chars(2);
            ClassCodes += U"01";
        }
        flag = 1;
        return;
    }
    if (SourceIndex > 2 && !CodesEnd(U"05") && In_Short_List_Lower(S(-2), kDegreeWordsSharingPreposition)) {
        T(0) = PendingWord + U" " + T(0);
        Set_Tag(0, U"pr");
        PendingWord.clear();
        flag = 1;
        return;
    }
    if (TargetIndex <= 2) return;

    if (PendingWord == U"at"sv && Starts_With(T(-2), U"by ")) T(-2) = Replace_Word(T(-2), U"by ", U"at ");
    // An adjective with the same ending as the noun after it.
    if (CodesEnd(U"05") && PendingWord == PrevPendingWord) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Tag(0, PendingWord == U"as"sv ? U"as" : U"pr");
        Set_Code(0, U"01");
        PendingWord.clear();
        flag = 1;
        return;
    }
    if (CodesEnd(U"05") && Number_Of(T(-2)) > 0) {
        Plural = 1;
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
        Set_Tag(0, U"pr");
        Set_Code(0, U"01");
        flag = 1;
        return;
    }
    if (Is_Capitalised(S(0)) && !T(0).empty()) Upper_Char(T(0), 1);
    if (Tagged(-2, U"g1")) Gen(-2) = 1;
    // A verbal noun with a genitive object: "in building the house".
    if (Gen(-2) > 0 && Occurs(U"mise", Headword)) {
        Merge_Back(2, PendingWord + U" " + T(0) + U" the " + T(-2));
        Set_Tag(0, U"pr");
        Gen(0) = 0;
        flag = 1;
        return;
    }
    if (CodesEnd(U"78") || CodesEnd(U"88")) {
        T(0) = PendingWord + U" " + T(0);
        Complete_With_Preposition(flag);
    }
}

}  // namespace quorva
