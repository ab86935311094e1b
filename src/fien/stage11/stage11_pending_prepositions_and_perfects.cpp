// A pending preposition before a noun, the case ending kept for the next
// word, held-back verbs placed, perfect auxiliaries, "Does the" questions,
// the progressive of a second-word verb and the passive with "been".
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage11/fien_stage11.h"
#include "fien/stage11/stage11_blocks.h"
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

namespace {

// A present-tense verb as the second word, after a noun or a name: it
// becomes the progressive when its subject is plural.
bool Second_Word_Progressive() {
    // Word slots are odd, so TargetIndex 3 is the second word of the sentence.
    if (!(TargetIndex == 3 && PrevWordClass < 3 && WordClass == 3 && Gen(0) == 0 && PendingWord.empty() &&
          DeferredVerb.empty() && Tense == 0))
        return false;
    // This takes effect even when the function goes on to return false.
    if (PossessivePronoun != U"her"sv) PossessivePronoun = U"his";
    if (Lower_Is(T(-2), U"people"sv)) PrevPlural = 1;
    // Plural here also serves as a trigger: "laulaa" ends in "aa", so Plural becomes 1 although
    // the subject may be singular.
    if (Contains(U"aaää", Right(S(0), 2))) Plural = 1;
    if (Ending_In(SourceToken, 3, U" vat vät ")) Plural = 1;
    if (PrevPlural > 0 || Plural > 0) {
        // The auxiliary follows the subject alone. "Anna laulaa" has PrevPlural 0 and Plural 1,
        // which gives "is singing"; "people" has PrevPlural 1 and gets "are".
        const Text auxiliary = PrevPlural > 0 ? U"are " : U"is ";
        IngForm = 1;
        Make_Ing_Form();
        T(0) = auxiliary + T(0);
        return Complete(U"03");
    }
    return false;
}

}  // namespace

// Returning true ends the block, while the other rules adjust slots, codes or Tense and let the
// word continue. Closing slot -2 with 88 is the usual way to stop later rules from merging across
// it, so those lines must stay ahead of the merges they hold back.
bool Stage11_Pending_Prepositions_And_Perfects() {
    if (WordClass < 3 && !PendingWord.empty() && Gen(-2) == 0 && S(1) == U" "sv && Capital_Proof(S(2)) &&
        Lower_Proof(S(0))) {
        // A translation that already has several words is not given "the": "city" gives "in the
        // city", "old city" gives "in old city".
        const Text joint = Has_Blank(T(0)) ? U" " : U" the ";
        Restore_Word_Case();
        T(0) = PendingWord + joint + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    // Verb_Group_Rows turns away a word with a pending preposition; this covers its " by" row for
    // such words.
    if (CodesEnd(U"0103") && WordClass < 3 && !PendingWord.empty() &&
        TagAt(TargetIndex - 4, 4) == U"g1pp"sv && Ends_With(T(-2), U" by") && Fired(Apply_Verb_Group_Rules))
        return true;
    // Slot -2 already contains a possessive, so it is closed before the merges below could add
    // another.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Holds(T(-2), U"'s")) Set_Code(-2, U"88");
    // For "talossa" this keeps "ssa". A word of class 3 or above overwrites it with "xxx", while a
    // noun without a pending preposition leaves the old value in place.
    if (WordClass < 3 && !PendingWord.empty()) LastCaseEnding = Right(S(0), 3);
    if (WordClass > 2) LastCaseEnding = U"xxx";
    // The held verb follows its noun and is cleared so that it is placed once. The rules below
    // then see a T(0) that contains a blank.
    if (WordClass < 3 && !PendingWord.empty() && !DeferredVerb.empty()) {
        Restore_Word_Case();
        T(0) = T(0) + U" " + DeferredVerb;
        DeferredVerb.clear();
    }
    // An adjective phrase goes in front of the prepositional noun two slots
    // back; the codes of the slots it gave up are cut with it.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0105") &&
        TagAt(TargetIndex - 4, 4) == U"pr  "sv) {
        Restore_Word_Case();
        // With "in the city", "big" and "house" the slot becomes "big house in the city".
        T(-4) = T(-2) + T(-1) + T(0) + U" " + T(-4);
        Mid_Set(SlotTags, TargetIndex - 4, 4, U"    ");
        TargetIndex -= 4;
        Set_Code(0, U"88");
        // Each slot has two code characters, so a word in slot 7 moves to slot 3 and 4 characters
        // are kept, those of slots 1 and 3.
        ClassCodes = Left(ClassCodes, TargetIndex + 1);
        if (S(1) == U" "sv) S(1) = U", ";
        return true;
    }
    // "in", "Anna" and "house" give "in Anna's house". Code 01 and tag pr keep the result open as
    // a prepositional phrase.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Capital_Proof(T(-2)) && InList(PendingWord, CasePrepositions)) {
        T(-2) = PendingWord + U" " + T(-2) + U"'s " + T(0);
        TargetIndex -= 2;
        Set_Code(0, U"01");
        Set_Tag(0, U"pr");
        Gen(0) = 0;
        return true;
    }
    // The blank before the auxiliary requires a word in front of it: "he is" becomes "he has",
    // while a slot holding just "is" is not changed here.
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2) {
        if (Ends_With(T(-2), U" is")) T(-2) = Replace_Word(T(-2), U" is", U" has");
        if (Ends_With(T(-2), U" are")) T(-2) = Replace_Word(T(-2), U" are", U" have");
        if (Ends_With(T(-2), U" am")) T(-2) = Replace_Word(T(-2), U" am", U" have");
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 3 && In_Short_List(T(-2), U" was were "))
        T(-2) = U"had";
    if (PrevPlural > 0 && CodesEnd(U"01") && T(0) == U"was"sv) T(0) = U"were";
    // Code 02 is folded into 01, so the noun tests below need to look for one code.
    if (CodesEnd(U"02")) Set_Code(-2, U"01");
    // The whole code string is "0103", so just two slots are finished and their tags need no
    // check. The rule after it accepts a longer sentence but also requires that no preposition was
    // pending before.
    if (Codes_Is(U"0103") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    if (CodesEnd(U"010301") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() &&
        PrevPendingWord.empty() && Fired(Apply_Verb_Group_Rules))
        return true;
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301") && Tagged(-2, U"  ")) Set_Code(-2, U"88");
    if (CodesEnd(U"01") && Starts_With(T(0), U"to have ") && LCase(PrevHeadword) == LCase(S(-2))) {
        Remove_All(T(0), U"to have been");
        Append_Code(U"01");
        Gen(0) = 1;
        Set_Tag(0, U"g1");
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && PendingWord.empty() && Tense == 0 && Ends_With(T(-2), U" have"))
        Tense = 2;
    // "do" is the opening word and the noun behind it is the subject, so its number picks the
    // form: "do" and "dog" give "Does the dog".
    if (TargetIndex == 3 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty()) {
        if (Plural == 0 && T(-2) == U"do"sv) T(-2) = U"Does the";
        if (Plural > 0 && T(-2) == U"do"sv) T(-2) = U"Do the";
    }
    // Code 88 is also what the rule for a pending "to" behind "to have ..." expects further down.
    if (Starts_With(T(0), U"to have ")) return Complete(U"88");
    if (WordClass == 8 && T(0) == U"year"sv) WordClass = 1;
    if (Plural == 0 && Ends_With(T(0), U"man")) PossessivePronoun = U"his";
    if (Gen(0) == 0 && PendingWord.empty() && In_Short_List(T(0), U" i you we they he she it "))
        WordClass = 29;
    // As the first word it has no codes before it, so the string is set outright to "29".
    if (WordClass == 29 && TargetIndex == 1) {
        ClassCodes = U"29";
        return true;
    }
    // The word reads the same in both languages apart from capitals. After the join S(1) and S(2)
    // are read afresh: a number behind a comma is added after a blank and its source slot is
    // skipped.
    if (WordClass < 3 && TargetIndex == 1 && Capital_Proof(S(2)) && T(0) == LCase(S(0))) {
        Join_Title_And_Name();
        if (S(1) == U", "sv && Number_Of(S(2)) > 0) {
            T(0) = T(0) + U" " + S(2);
            SourceIndex += 2;
        }
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) > 0 && Plural > 0 && Gen(-2) == 0) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && Capital_Proof(S(0))) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    // The digits join the noun and their code is dropped, but PendingWord stays, so "in" can still
    // be put before "5 days".
    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"05") && Ends_In_Digit(T(-2))) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
    }
    // Code, tag and Gen are all reset because different rules test different ones; any one left
    // behind could still tie the name to the word before it.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Capital_Proof(S(0))) {
        Set_Code(-2, U"88");
        Set_Tag(-2, U"  ");
        Gen(-2) = 0;
    }
    if (Second_Word_Progressive()) return true;
    // -misen is the genitive of a noun made from a verb. Class 81 sends it to the rule below that
    // puts it before its object, and keeps it out of the WordClass < 3 rules between them.
    if (WordClass < 3 && CodesEnd(U"01") && Tagged(-2, U"g1") && Ends_With(T(0), U"ing") &&
        Ends_With(S(0), U"misen"))
        WordClass = 81;
    // "lisää" is both "more" and a form of the verb "add"; after a name it is taken as the verb.
    if (CodesEnd(U"01") && T(0) == U"more"sv && S(0) == U"lisää"sv && Capital_Proof(T(-2))) {
        T(0) = U"add";
        WordClass = 3;
    }
    if (WordClass < 3 && CodesEnd(U"88") && PendingWord == U"to"sv && Starts_With(T(-2), U"to have ")) {
        Restore_Word_Case();
        T(0) = U"to " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && PendingWord == PrevPendingWord &&
        Lower_Proof(T(-2)) && Capital_Proof(S(0)))
        Set_Code(-2, U"88");
    // The earlier pending word was not a case preposition, so the two do not share one and this
    // word starts its own phrase.
    if (!PrevPendingWord.empty() && WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") &&
        InList(PendingWord, CasePrepositions) && !InList(PrevPendingWord, CasePrepositions)) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    // Just a singular noun with a lower-case source word gets "the "; plurals and names go in
    // without it.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"03") && S(1) != U" "sv) {
        const Text article = Plural == 0 && Lower_Proof(S(0)) ? U"the " : U"";
        if (Plural > 0) Restore_Word_Case();
        T(0) = article + T(0);
        return Complete(U"01");
    }
    if (WordClass == 1 && Plural == 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) Plural = 1;
    if (WordClass == 81 && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        if (T(0) == U"amount"sv) T(0) = U"amount of";
        // The Finnish object comes first and English needs it last: "house" and "building" become
        // "building the house", while a name follows without "the".
        const Text joint = Lower_Proof(T(-2)) ? U" the " : U" ";
        T(-2) = T(0) + joint + T(-2);
        if (S(1) == U" "sv) S(1) = U", ";
        TargetIndex -= 2;
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        return true;
    }
    if (!PendingWord.empty() && Plural > 0 &&
        In_Short_List(PendingWord, U" my your our their his her its ")) {
        // The plural is formed before the possessive is put in front, so the ending goes on the
        // noun alone: "my" and "dog" give "my dogs".
        Make_Plural_Form();
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && T(-2) == U"was"sv) T(-2) = U"had";
    // The position found is used directly as a slot index, so the auxiliary can be corrected even
    // when other words stand between it and the verb.
    const long p = First_Code(U"95");
    if (WordClass == 3 && Tense > 1 && p > 0 && Gen(0) == 0 && PendingWord.empty()) {
        if (TargetWords[p] == U"is"sv) TargetWords[p] = U"has";
        // Tense 3 is the passive, so "is" and "build" become "has" and "been built". For Tense 2
        // just the auxiliary changes and the word passes on.
        if (Tense == 3) {
            Make_Past_Form();
            T(0) = U"been " + T(0);
            Append_Code(U"03");
            Set_Tag(0, U"pp");
            return true;
        }
    }
    return false;
}

}  // namespace quorva
