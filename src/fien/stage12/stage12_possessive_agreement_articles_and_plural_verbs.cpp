// Possessive pronouns agreeing with the subject's, articles and prepositions
// in front of nouns (after "but"/"if", after a question word, "in " after
// "on "), "to " and plural verb forms, fixed senses ("parents", "depends
// on", "destroyed", "resident", "may", "years"), "'s " after a capitalised
// genitive, titles before names, and neutral codes and "g1" tags for the
// word before the current one.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage12/stage12_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

bool Stage12_Possessive_Agreement_Articles_And_Plural_Verbs() {
    if (PossessivePronoun == U"her"sv && Occurs(U" his ", T(0))) Replace_All(T(0), U" his ", U" her ");
    // The final possessive of a pending word follows the subject's.
    if (Ends_With(PendingWord, U" her"sv) && PossessivePronoun == U"his"sv)
        PendingWord = Replace_Word(PendingWord, U" her", U" his");
    if (Ends_With(PendingWord, U" his"sv) && PossessivePronoun == U"her"sv)
        PendingWord = Replace_Word(PendingWord, U" his", U" her");
    if (WordClass == 9 && TargetIndex > 2 && SourceIndex > 2 && Starts_With(T(0), U"in ") &&
        Starts_With(T(-2), U"on ") && Ending_In(S(-2), 2, U" na nä ")) {
        Set_Tag(0, U"pr");
        return Complete(U"01");
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Plural == 0 &&
        Lower_Proof(S(0)) && In_Short_List(T(-2), U" but if ")) {
        Text article;
        Get_Article(T(0), article);
        T(0) = article + U" " + T(0);
        return Complete(U"01");
    }
    if (TargetIndex > 4 && WordClass < 3 && !PendingWord.empty() && Tagged(-4, U"pt") && Tagged(-2, U"g1"))
        Set_Tag(-4, U"  g1");
    if (TargetIndex > 2 && WordClass == 3 && PendingWord.empty() && Tense == 0 && DeferredVerb.empty() &&
        Tagged(-2, U"pt")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (Ends_With(PendingWord, U" its"sv) && PossessivePronoun != U"its"sv)
        PendingWord = Replace_Word(PendingWord, U" its", U" " + PossessivePronoun);
    if (T(0) == U"parents"sv) {
        T(0) = U"parent";
        WordClass = 1;
        Plural = 1;
    }
    if (T(0) == U"depends on"sv && Starts_With(S(4), U"lip"sv)) {
        T(0) = U"hang";
        WordClass = 3;
        Plural = 1;
    }
    if (T(0) == U"destroyed"sv && S(0) == U"tuhosi"sv) {
        T(0) = U"destroy";
        WordClass = 3;
        Tense = 1;
    }
    if (Occurs(U" resident ", T(0))) Replace_All(T(0), U" resident ", U" ");
    if (T(0) == U"may"sv && Starts_With(S(0), U"t"sv)) T(0) = U"May";
    if (CodesEnd(U"03") && T(0) == U"years"sv) T(0) = U"for years";
    if (!PendingWord.empty() && CodesEnd(U"01") && PrevPendingWord == PossessivePronoun &&
        Capital_Proof(S(0))) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        return Complete(U"01");
    }
    if (TargetIndex > 2 && PendingWord == U"for"sv && Starts_With(T(-2), U"to be "sv) &&
        Ends_With(S(-2), U"ksi"sv)) {
        PendingWord = U"to be";
        Set_Code(-2, U"01");
    }
    if (WordClass == 3 && Plural > 0 && PendingWord.empty() && DeferredVerb.empty()) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (TargetIndex > 2 && WordClass == 3 && PendingWord.empty() && Tense == 0 &&
        Ending_In(SourceToken, 2, U" aa ee ii oo uu ää öö yy ")) {
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 &&
        In_Short_List_Lower(T(-2), U" what where when why how  ")) {
        if (Plural > 0) Make_Plural_Form();
        T(0) = (Capital_Proof(S(0)) ? U" " : U" the ") + T(0);
        return Complete(U"01");
    }
    // A capitalised genitive before a noun: "Pekka's house". The flag of the
    // genitive word itself is read; the separator slot between the two words
    // may hold a mark left by an earlier sentence.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && SourceIndex > 2 && Gen(-2) > 0 &&
        CodesEnd(U"01") && Capital_Proof(S(-2))) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U"'s " + T(0));
        Gen(0) = 0;
        Set_Code(0, U"88");
        Set_Tag(0, U" ");
        return true;
    }
    if (In_Title_Words(LCase(S(0))) && Capital_Proof(S(2)) && S(1) == U" "sv) Join_Title_And_Name();
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && T(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (WordClass < 3 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"01")) Set_Tag(-2, U"g1");
    if (WordClass < 3 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"0301") && Capital_Proof(S(0)) &&
        Lower_Proof(S(-2))) {
        Set_Code(-2, U"88");
        Gen(-2) = 0;
    }
    return false;
}

}  // namespace quorva
