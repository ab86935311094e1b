// "it is" at the end of a sentence, merges of words that share a pending
// preposition, verb groups handed to the verb-group rules, number words after
// a preposition, pronouns, and "do"/"does" questions waiting for their verb.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage11/stage11_blocks.h"
#include "fien/stage11/stage11_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "runtime/yield.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Tags take two characters for each word slot; the three finished slots before the current word
// are compared, farthest first, so the arguments read in the same order as a code tail such as
// "010301".
bool Tags_Are(TextView t6, TextView t4, TextView t2) {
    return Tag(-6) == t6 && Tag(-4) == t4 && Tag(-2) == t2;
}

// The verb-group rows: a verb behind its genitive or prepositional noun.
bool Verb_Group_Rows() {
    if (!(CodesEnd(U"0103") && WordClass < 3 && PendingWord.empty())) return false;
    // Four characters from slot -4 cover two slots, so "g1pp" means g1 in slot -4 and pp in slot
    // -2, in step with the "0103" tail.
    const Text tags = TagAt(TargetIndex - 4, 4);
    // When Gen is above zero, the g1, pp pair counts just with " by" at the end of slot -2; with
    // Gen zero the row further down accepts it without " by".
    if (tags == U"g1pp"sv && Ends_With(T(-2), U" by") && Fired(Apply_Verb_Group_Rules)) return true;
    if (Gen(0) > 0 && tags == U"prpp"sv && Fired(Apply_Verb_Group_Rules)) return true;
    if (Gen(0) == 0 && tags == U"g1pp"sv && Fired(Apply_Verb_Group_Rules)) return true;
    if (Gen(0) == 0 && tags == U"prpp"sv && Fired(Apply_Verb_Group_Rules)) return true;
    return false;
}

}  // namespace

// Rules run from top to bottom. One that returns true ends the block; the others edit the shared
// slots, codes or word class and fall through, so later tests see the changed values. While a rule
// is testing, ClassCodes ends with the code of slot -2, because the current word has none yet. A
// rule that merges into slot -2 and steps TargetIndex back by two therefore appends no code.
bool Stage11_It_Is_Shared_Prepositions_And_Numerals() {
    if (SourceToken == U"jätä"sv) {
        T(0) = U"leave";
        Tense = 0;
        WordClass = 3;
    }
    if (T(0) == U"bee"sv && Starts_With(S(0), U"M")) {
        T(0) = U"Mehiläinen";
        WordClass = 2;
    }
    // "... se on.": "it is" ends the sentence and the final "on" is not
    // translated; the final mark moves down with the shortened sentence.
    if (T(0) == U"it"sv && SourceWords[SourceCount - 1] == U"on"sv) {
        T(0) = U"it is";
        SourceWords[SourceCount - 2] = SourceWords[SourceCount];
        SourceCount -= 2;
    }
    // Further into the sentence the form is read as a noun; as the opening word it stays a verb.
    if (TargetIndex > 2 && T(0) == U"you learn"sv) {
        T(0) = U"lessons";
        return Complete(U"01");
    }
    // "to be W" behind a genitive N becomes "to be N's W" in one slot. The phrase is cut from T(0)
    // first so that it does not appear twice, and Gen is cleared so that the merged slot no longer
    // counts as an owner.
    if (TargetIndex > 2 && WordClass == 9 && Gen(-2) > 0 && Starts_With(T(0), U"to be ")) {
        Remove_All(T(0), U"to be ");
        T(-2) = U"to be " + T(-2) + U"'s " + T(0);
        TargetIndex -= 2;
        Gen(0) = 0;
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        return true;
    }
    if (WordClass == 3 && Tense == 1 && CodesEnd(U"05") && Tagged(-2, U"Nu") && Starts_With(T(0), U"be ")) {
        Replace_At_Word_Start(T(0), U"be ", U"were ");
        return Complete(U"88");
    }
    // The tail "0301" becomes "8801", which leaves the pair open to the later merge that refuses
    // "0301".
    if (WordClass < 3 && Gen(-2) > 0 && CodesEnd(U"0301") && PendingWord == U"to"sv &&
        Ends_With(SourceToken, U"n"))
        Set_Code(-4, U"88");
    // This is a prefix test, so a pending "in" matches an earlier "in" as well as an earlier "in
    // front of".
    if (WordClass < 3 && !PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        Left(PrevPendingWord, Len(PendingWord)) == PendingWord)
        return Merge_Completes();
    // Equal prepositions behind code 01 have already returned above, so this takes the pairs whose
    // slot carries some other code, and sets that code to 01 after the merge. The test for an
    // empty PendingWord matters, since two empty strings would also be equal.
    if (WordClass < 3 && !PendingWord.empty() && !CodesEnd(U"03") && PendingWord == PrevPendingWord &&
        Lower_Proof(S(0))) {
        Merge_Completes();
        Set_Code(0, U"01");
        return true;
    }
    // A word with Gen set right behind "is ...ing" is handled as the object of that verb. It keeps
    // the g1 tag, so the next word can still treat it as a genitive.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03") && Starts_With(T(-2), U"is ") &&
        Ends_With(T(-2), U"ing")) {
        Restore_Word_Case();
        T(0) = U"the " + T(0);
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    // A word equal to its headword is uninflected and can open the clause after "that", "but" or
    // "if". There is no return, so the rules below see the word with "the" in front.
    if (TargetIndex > 2 && WordClass < 3 && Headword == SourceToken &&
        In_Short_List_Lower(T(-2), U" that but if "))
        T(0) = U"the " + T(0);
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01")) {
        long slot = TargetIndex - 2;
        // The article goes before the capital test, because a leading "the" would hide the name.
        // With "in" pending, "Anna" in slot -2 and "house" as the word, the slot becomes "in
        // Anna's house".
        Strip_Article(slot);
        if (Tagged(-2, U"g1") && Capital_Proof(T(-2))) {
            Restore_Word_Case();
            T(-2) = PendingWord + U" " + T(-2) + U"'s " + T(0);
            TargetIndex -= 2;
            Set_Tag(0, U"  ");
            Set_Code(0, U"88");
            return true;
        }
    }
    // A name behind a lower-case prepositional phrase starts a phrase of its own; code 88 keeps
    // the merges below, which look for 01, from joining the two.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"pr") &&
        Capital_Proof(SourceToken) && Lower_Proof(T(-2)))
        Set_Code(-2, U"88");
    // The middle verb goes from 88 back to 03, giving the tail "010301". The new codes stay when
    // the verb-group rules do not fire, and the merge below that excludes "0301" then leaves this
    // pair alone.
    if (CodesEnd(U"018801") && WordClass < 3 && !PendingWord.empty() && Tags_Are(U"g1", U"pp", U"g1")) {
        Set_Code(-6, U"01");
        Set_Code(-4, U"03");
        Set_Code(-2, U"01");
        if (Fired(Apply_Verb_Group_Rules)) return true;
    }
    if (CodesEnd(U"018801") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 &&
        Tags_Are(U"pr", U"pp", U"g1")) {
        Set_Code(-6, U"01");
        Set_Code(-4, U"03");
        Set_Code(-2, U"01");
    }
    if (Verb_Group_Rows()) return true;
    // Codes_Is compares the whole code string, so exactly one slot is finished here. Code 03 with
    // tag pp lets a following word meet the "0103" and pp tests of the verb-group rows.
    if (Codes_Is(U"01") && PendingWord == U"is being"sv) {
        if (Tense == 2) Make_Past_Form();
        T(0) = U"is being " + T(0);
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && Plural > 0 && CodesEnd(U"01") && Tagged(-2, U"g1"))
        return Merge_Completes();
    if (CodesEnd(U"010301") && WordClass < 3 && Tags_Are(U"g1", U"pp", U"g1") &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    // "niitä" is the object, so it moves behind the verb: "those" and "see" become "see them". The
    // code of "those" is dropped because the merged slot goes on as the current word, which must
    // not have a code yet.
    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"those"sv && S(-2) == U"niitä"sv) {
        T(-2) = T(0) + U" them";
        TargetIndex -= 2;
        Drop_Code_Chars(2);
    }
    if (TargetIndex > 2 && T(-2) == U"to showing"sv && Starts_With(T(0), U"to be ")) {
        T(-2) = U"is seeming";
        return Complete(U"88");
    }
    if (WordClass == 5 && !PendingWord.empty() && In_Number_Words(T(0))) {
        // The slot is remembered so that the word right after the numeral can be made plural
        // below: a numeral in slot 3 affects a noun in slot 5.
        NumeralPos = TargetIndex;
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"05");
        Set_Tag(0, U"pr");
        return true;
    }
    if (PrevWordClass == 5 && T(0) == U"as"sv && S(0) == U"kuin"sv) T(0) = U"than";
    // A two-word name: both words take a capital.
    const long p = First_Blank(T(0));
    // Positions count from 1: in "blue lake" the blank is at 5, so characters 1 and 6 are raised.
    // Just the first blank is used, so a third word would keep its case.
    if (TargetIndex > 2 && WordClass == 2 && p > 0 && Capital_Proof(SourceToken)) {
        Upper_Char(T(0), 1);
        Upper_Char(T(0), p + 1);
    }
    // A g1 slot holding a name has already been taken by the "'s" rule above, so the genitive noun
    // here simply stands in front: "in", "car" and "door" give "in car door".
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && !CodesEnd(U"0301") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        T(-2) = PendingWord + U" " + T(-2) + T(-1) + T(0);
        TargetIndex -= 2;
        Set_Tag(0, U"pr");
        Gen(0) = 0;
        return true;
    }
    // Three slots become one, as in "Anna and Pekka". Only the code of the conjunction is dropped:
    // slot -4 keeps its 01 and the current word has none yet.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && Tagged(-4, U"g1") &&
        In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        T(-4) = T(-4) + U" " + T(-2) + T(-1) + T(0);
        TargetIndex -= 4;
        Drop_Code_Chars(2);
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && PendingWord == PrevPendingWord) {
        Merge_Completes();
        Set_Code(0, U"01");
        return true;
    }
    // "own" or "last" joins the noun first and its code is dropped. PendingWord stays set, so a
    // later rule can still put "my" before "own house".
    if (!PendingWord.empty() && CodesEnd(U"05") &&
        In_Short_List(PendingWord, U" my your our their his her its ") &&
        In_Short_List(T(-2), U" own last ")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
    }
    Yield_To_Window();
    // Class 29 takes the pronoun out of the WordClass < 3 rules that follow.
    if (In_Short_List_Lower(T(0), U" i you we they he she it ")) WordClass = 29;
    if (WordClass < 3 && TargetIndex == NumeralPos + 2) Plural = 1;
    // The Finnish ending -maan or -mään, as in "lukemaan", gives an English infinitive such as "to
    // read".
    if (WordClass == 3 && PendingWord == U"to"sv && Ending_In(SourceToken, 4, U" maan mään ")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (TargetIndex > 2 && Plural == 0 && Lower_Is(T(-2), U"do"sv)) T(-2) = U"does";
    if (TargetIndex == 1 && T(0) == U"as the reason"sv) {
        T(0) = U"the reason is";
        WordClass = 8;
    }
    // The blanks on both sides limit this to whole words inside the phrase; "the" is not touched,
    // nor is a "he" that opens the slot.
    if (PossessivePronoun == U"her"sv) {
        if (Holds(T(0), U" he ")) Replace_All(T(0), U" he ", U" she ");
        if (Holds(T(0), U" his ")) Replace_All(T(0), U" his ", U" her ");
    }
    // The main verb is still held in DeferredVerb, so "do" is closed with 88 and the verb can be
    // placed behind a later word.
    if (!DeferredVerb.empty() && (T(0) == U"do"sv || T(0) == U"does"sv)) return Complete(U"88");
    if (T(0) == U"is found"sv && S(0) == U"löydy"sv) WordClass = 3;
    if (T(0) == U"function"sv && S(0) == U"toimii"sv) {
        WordClass = 3;
        Plural = 1;
    }
    // The verb slot changes to 88, so the tail becomes "8801" and the new g1 word is free to merge
    // with what follows.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03") && Has_Blank(T(-2))) {
        Restore_Word_Case();
        Set_Tag(0, U"g1");
        Append_Code(U"01");
        Set_Code(-2, U"88");
        return true;
    }
    // A separator other than a blank ends the phrase, so slot -2 is closed against rules that
    // reach back for code 01.
    if (!PrevPendingWord.empty() && WordClass < 3 && PendingWord.empty() && CodesEnd(U"01") &&
        T(-1) != U" "sv)
        Set_Code(-2, U"88");
    // A singular noun behind a code 95 slot such as "is" is a complement and needs an article; a
    // capitalised source word fails Lower_Proof and stays bare.
    if (Plural == 0 && WordClass == 1 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"95") &&
        Lower_Proof(S(0))) {
        long slot = TargetIndex;
        Text article;
        Choose_Article(slot, article);
        T(0) = article + U" " + T(0);
        return Complete(U"01");
    }
    // The object closes the phrase, so it moves in front of the prepositional words: "in the park"
    // and "dog" become "dog in the park".
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301") && S(1) != U" "sv && Tagged(-2, U"pr")) {
        Restore_Word_Case();
        T(-2) = T(0) + U" " + T(-2);
        TargetIndex -= 2;
        Set_Code(0, U"88");
        return true;
    }
    if (Gen(0) > 0 && CodesEnd(U"01") && Capital_Proof(S(0)) && Lower_Proof(S(-2))) T(-1) = U", ";
    if (!PendingWord.empty() && PrevPendingWord == PendingWord && Lower_Proof(S(0)) && Capital_Proof(S(-2))) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    if (TargetIndex == 3 && Gen(0) > 0 && Lower_Is(T(-2), U"in this"sv)) T(-2) = U"here is the";
    // Once the second word proves to be a verb, the first is its subject and gets an article.
    // "Koira" with "Dog" becomes "a dog", while "Anna", the same in both languages, is left as it
    // is.
    if (WordClass == 3 && PrevWordClass == 1 && PrevPlural == 0 && Codes_Is(U"01") &&
        !Has_Blank(TargetWords[1]) && LCase(TargetWords[1]) != LCase(SourceWords[1]))
        TargetWords[1] = U"a " + LCase(TargetWords[1]);
    if (TargetIndex > 2 && DeferredVerb.empty() && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        IngForm == 0 && Ends_With(T(-2), U"not"))
        return Complete(U"03");
    return false;
}

}  // namespace quorva
