// Side rules of stage 7, fifth block: negated perfects ("has not", "have
// not") and "had", possessive determiners, a possessive phrase joined with an
// -aisen or -aista form, a genitive agent phrase, neutral codes of the word
// before, preposition phrases handed to the "to be" rules, and word senses
// that depend on letter case or neighbours.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage06/leading_word_test.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/stage07/stage7_extra_blocks.h"
#include "fien/stage07/stage7_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A Finnish surname that is also a form of the adjective for "thin"; the
// dictionary leaves it as it is, in lower case.
constexpr TextView kThinSurname = U"laihia";

// The first character is a letter that upper-casing changes: a digit, a
// sign or the empty text is no small letter here.
bool Begins_With_Small_Letter(TextView s) {
    return !s.empty() && UCase_Char(s[0]) != s[0];
}

}  // namespace

bool Stage7_Extra_Negated_Perfects_Determiners_And_Senses(Stage7_Extra_Locals& v) {
    if (T(0) == kThinSurname && Starts_With(S(0), U"l")) {
        T(0) = U"thin";
        WordClass = 5;
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && T(0) == U"affect"sv && S(1) == U" "sv &&
        Ending_In(S(2), 3, U" van vän ")) {
        WordClass = 8;
        T(0) = U"seem";
    }
    if (T(0) == U"in the background"sv && S(1) == U" "sv && Len(S(2)) >= 3 &&
        Mid(S(2), Len(S(2)) - 2, 2) == U"ss"sv)
        WordClass = 8;
    if (PendingWord.empty() && Gen(0) == 0 && In_Short_List(T(0), U" my your our his her its "))
        WordClass = 98;
    // A perfect after a negation: "has not" after "ei", else "have not".
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"78")) {
        T(-2) = S(-2) == U"ei"sv ? U"has not" : U"have not";
        Set_Code(-2, U"88");
    }
    if (CodesEnd(U"01") && WordClass < 3 && Capital_Proof(S(0)) && Numeric_Value(T(0)) == 0 && Gen(-2) > 0 &&
        Begins_With_Small_Letter(S(-2)))
        Set_Code(-2, U"88");
    // (The blank is read only by the next rule, which asks for a phrase word.)
    if (WordClass == 9) v.BlankPos = First_Blank(T(0));
    if (PendingWord.empty() && v.BlankPos > 0 && WordClass == 9 &&
        Leads_In_List(Left(T(0), v.BlankPos), CasePrepositions)) {
        // A "to be" rule that completes the word ends the list and the word.
        Apply_To_Be_Rules();
        if (RuleFired > 0) return true;
    }
    if (Tense == 2 && WordClass == 3 && TargetIndex > 2 && T(-2) == U"was"sv &&
        Ending_In(S(0), 2, U" ut yt "))
        T(-2) = U"had";
    // A possessive phrase and an -aisen form: one slot.
    if (WordClass < 3 && CodesEnd(U"01") && In_Short_List(PendingWord, kPossessives) &&
        Ending_In(S(-2), 5, U" aisen äisen ")) {
        Join_Into_Previous_Slot();
        Gen(0) = 0;
    }
    if (PendingWord.empty() && Gen(0) == 0 && WordClass < 3 && CodesEnd(U"01") &&
        In_Short_List(PrevPendingWord, kPossessives)) {
        Set_Tag(-2, U"  ");
        PrevPendingWord.clear();
    }
    if (SourceIndex > 3 && S(0) == U"eli"sv && Capital_Proof(S(-2))) {
        T(0) = U"live";
        WordClass = 3;
        Tense = 1;
    }
    if (T(0) == U"red-throated diver"sv && Capital_Proof(S(0))) T(0) = U"Kaakkuri";
    if (WordClass != 3 && CodesEnd(U"78") && S(1) != U" "sv) Set_Code(-2, U"88");
    if (!PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"01") && Capital_Proof(S(0))) Set_Code(-2, U"88");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && Ending_In(S(-2), 5, U" aista äistä ")) {
        Join_Into_Previous_Slot();
        return true;
    }
    // A genitive agent phrase: genitive, participle ("by" dropped) and noun.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0103") && Tagged(-4, U"g1") && Tagged(-2, U"pp")) {
        if (Ends_With(T(-2), U" by")) Remove_Words(T(-2), U" by");
        Merge_Back(4, T(-4) + U" " + T(-2) + T(-1) + T(0));
        Drop_Code_Chars(4);
        Gen(0) = 1;
        Blank_Tags(0, 4);
        return true;
    }
    if (WordClass == 9 && !PendingWord.empty()) WordClass = 1;
    if (S(0) == U"liian"sv && Lower_Is(T(0), U"too"sv)) WordClass = 5;
    if (S(0) == U"hae"sv && Lower_Is(T(0), U"get"sv)) {
        Plural = 1;
        Make_Plural_Form();
        WordClass = 8;
    }
    if (T(0) == U"compete"sv && S(0) == U"Kilpailevat"sv) {
        T(0) = U"competing";
        WordClass = 5;
    }
    if (TargetIndex == 1 && T(0) == U"right"sv) {
        T(0) = U"court";
        WordClass = 1;
    }
    if (WordClass == 8 && T(0) == U"tell"sv) WordClass = 3;
    if (T(0) == U"to all"sv) {
        WordClass = 5;
        Append_Code(U"05");
        Set_Tag(0, U"pr");
        return true;
    }
    if (T(0) == U"child"sv && S(0) == U"lasta"sv) {
        WordClass = 1;
        Plural = 1;
    }
    return false;
}

}  // namespace quorva
