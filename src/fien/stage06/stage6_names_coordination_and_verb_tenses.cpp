// Fifth rules of stage 6: names and genitive chains (a waiting preposition
// before a name, titles joined with names, genitives joined and tagged),
// hyphenated first parts before "ja"/"tai", three slots joined around "and"
// or "or", perfect and past forms by tense, "to" before a base verb, "for"
// from "varten", and a few word senses.
#include "dictionary/lookup.h"
#include "fien/stage06/stage6_blocks.h"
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

// Tries a fixed series of rules on the current word and returns true once one of them has settled
// it. False leaves the word open, though its text, class or codes, or those of earlier slots, may
// have changed on the way. Words alternate with separators, so T(-2) is the previous word and
// T(-1) the sign between them, while the codes take two characters a word and CodesEnd matches the
// latest ones. Order matters: a rule that does not return, such as one that only recodes the slot
// before, changes what the rules below it can match.
bool Stage6_Names_Coordination_And_Verb_Tenses(Stage6_Locals& v) {
    // A waiting preposition before a name after a genitive.
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"01") &&
        Capital_Proof(S(0)) && Lower_Proof(S(-2))) {
        // The word's case is restored while T(0) still holds the word alone, and the other rules
        // that restore it before adding text keep this order. The name gets no article: a waiting
        // "in" before "Helsinki" gives "in Helsinki".
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        return Complete_Tagged(U"01", U"pr");
    }
    // Index 3 is the second word slot, so T(-2) opens the sentence, hence the capital in the
    // replacement.
    if (TargetIndex == 3 && WordClass != 5 && Lower_Is(S(-2), U"näin"sv) && Lower_Is(T(-2), U"such"sv))
        T(-2) = U"This way";
    // Many Finnish nouns in -s have a genitive stem in -kse, which shows when the word stays
    // untranslated: "Juhannukse" becomes "Juhannus".
    if (WordClass < 3 && Gen(0) > 0 && Ends_With(T(0), U"kse")) Replace_All(T(0), U"kse", U"s");
    if (TargetIndex > 2 && WordClass == 3 && Tense == 3 && PendingWord.empty() && Gen(0) == 0 &&
        Ends_With(T(-2), U" be"))
        T(-2) = Replace_Word(T(-2), U" be", U" have");
    // A noun before "ja"/"tai" after a prepositional phrase.
    if (WordClass < 3 && PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        S(1) == U" "sv && In_Short_List(S(2), U" ja tai ")) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    if (WordClass == 3 && Tense == 0 && Plural == 0 && PendingWord.empty() && Gen(0) == 0 && PrevPlural > 0 &&
        CodesEnd(U"01"))
        return Complete(U"03");
    // An adverb in -sti and the comparative after it share one slot: "selvästi parempi" is
    // "clearly better". The slot keeps the adverb's code 05, so a noun can still follow it.
    if (TargetIndex > 2 && WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") &&
        Ends_With(Headword, U"mpi") && Ends_With(S(-2), U"sti")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    // "-" before a genitive: one hyphenated genitive.
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && S(-1) == U" -"sv) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        // After the merge, offset 0 means the joined slot, so the flag and the tag are set only
        // now. Set earlier, they would mark the slot that has just been given up.
        Gen(0) = 1;
        Set_Tag(0, U"g1");
        return true;
    }
    if (WordClass < 3 && SourceIndex > 2 && CodesEnd(U"01") && S(-1) == U" "sv && Capital_Proof(S(0)) &&
        Capital_Proof(S(-2)))
        Join_Title_And_Name();
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && First_Code(U"78") == 0) {
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pt");
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0105") && Tagged(-4, U"pr") &&
        Tagged(-2, U"pp")) {
        // Codes ending 0105 now end 0103, the noun and verb run on which the verb group is called
        // elsewhere. The new code stays even if the verb group does not fire.
        Set_Code(-2, U"03");
        if (Fired(Apply_Verb_Group_Rules)) return true;
    }
    // "-massa": "is doing".
    if (WordClass == 3 && IngForm == 1 && Ending_In(SourceToken, 5, U" massa mässä ") &&
        First_Code(U"78") == 0) {
        Make_Ing_Form();
        return Complete(U"03");
    }
    if (CodesEnd(U"88") && WordClass == 3 && Headword == S(0) && !Listed_Finite_Form() && Tense == 0 &&
        PendingWord.empty()) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (CodesEnd(U"05") && T(0) == U"to the land"sv && Tagged(-2, U"Nu")) {
        T(0) = U"countries";
        WordClass = 2;
        // The preposition moves from the text into PendingWord, so the rules below see a plural
        // noun with "to" still waiting.
        PendingWord = U"to";
        Plural = 1;
    }
    if (PrevPlural > 0 && CodesEnd(U"01") && T(0) == U"is"sv) T(0) = U"are";
    if (T(0) == U"is ordering"sv && S(1) != U" "sv) {
        T(0) = U"amount";
        WordClass = 1;
    }
    if (TargetIndex > 2 && Gen(0) > 0 && S(-2) == U"lupaa"sv && T(-2) == U"permit"sv) {
        T(-2) = U"promises";
        Set_Code(-2, U"03");
    }
    // A participle with a case preposition waiting: "in the closed".
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() && InList(PendingWord, CasePrepositions)) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
        T(0) = PendingWord + U" the " + T(0);
        return Complete_Tagged(U"05", U"pr");
    }
    // The postposition "varten": "for".
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && S(2) == U"varten"sv &&
        SourceIndex + 2 <= SourceCount) {
        Restore_Word_Case();
        T(0) = U"for " + T(0);
        Append_Code(U"88");
        // Takes in the separator and "varten" itself, so that the postposition is not translated
        // again as a word of its own. The bound in the condition keeps the step inside the
        // sentence.
        Consume(2);
        return true;
    }
    if (CodesEnd(U"01") && WordClass < 3 && Gen(0) > 0 && Blank(-2)) {
        Restore_Word_Case();
        return Complete_Tagged(U"01", U"g1");
    }
    // Meets the result of the hyphen rule further down, which leaves "home and" in one slot with
    // code 01 and tag g1. A genitive "garden" after it completes "home and garden".
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        S(-2) == U"ja"sv) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }

    // Capitalised words at the current position: a name of two words is
    // joined before the verb group sees it.
    v.CapitalCount = 0;
    // The count stays 0 when a sign follows the word, so a name before a comma is not counted. It
    // reaches 2 only if the next word is capitalised as well.
    if (S(1) == U" "sv && Capital_Proof(S(0))) v.CapitalCount = 1;
    if (S(1) == U" "sv && v.CapitalCount > 0 && Capital_Proof(S(2))) v.CapitalCount = 2;
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"019503")) {
        if (v.CapitalCount == 2) Join_Title_And_Name();
        if (Fired(Apply_Verb_Group_Rules)) return true;
    }
    if (WordClass == 3 && PendingPhrase.empty() && S(1) != U" "sv && Headword == S(0) &&
        First_Code(U"78") == 0)
        return Complete(U"03");
    // Only the tense is changed and the word goes on, so the rules below for Tense 2 can still
    // take it.
    if (TargetIndex > 4 && WordClass == 3 && Headword == S(0) && Ends_With(T(-4), U" be") &&
        First_Code(U"78") == 0)
        Tense = 2;
    // The question word is left as it is and "does" waits in PendingPhrase. A noun that reaches
    // the sixth rules with it still waiting gets it appended: "Matti" becomes "Matti does".
    if (SourceWords[SourceCount] == U"?"sv && In_Short_List_Lower(T(0), U" what where when why which "))
        PendingPhrase = U"does";
    if (CodesEnd(U"03") && T(0) == U"i bring"sv) {
        T(0) = U"that";
        WordClass = 5;
        Gen(0) = 1;
    }
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"88") && T(-2) == U"was indeed"sv) T(-2) = U"had indeed";
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && S(0) == U"olevaa"sv) {
        Drop_Current_Word();
        return true;
    }
    // A partitive noun after a verb: "the".
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"03") &&
        (SourceToken == Headword + U"ta" || SourceToken == Headword + U"tä")) {
        // The test covers only partitives made by adding -ta or -tä to the headword: "maata" from
        // "maa" passes, while "taloa" from "talo" does not.
        T(0) = U"the " + T(0);
        return Complete(U"01");
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        return true;
    }
    // A common noun and a name under the same preposition are kept apart. With code 88 on the
    // noun, rules that ask for 01 just before the word, such as the joining under one preposition
    // in the sixth rules, no longer match.
    if (WordClass < 3 && !PendingWord.empty() && SourceIndex > 2 && CodesEnd(U"01") &&
        PendingWord == PrevPendingWord && Lower_Proof(S(-2)) && Capital_Proof(S(0)))
        Set_Code(-2, U"88");
    // A hyphenated first part before "ja"/"tai" takes the conjunction.
    if (WordClass < 3 && S(1) == U"- "sv && In_Short_List(S(2), U" ja tai ") &&
        SourceIndex + 2 <= SourceCount) {
        // The list test lets only "ja" and "tai" through, so whatever is not "ja" is "or".
        T(0) += S(2) == U"ja"sv ? U" and" : U" or";
        Consume(2);
        return Complete_Tagged(U"01", U"g1");
    }
    // A separator other than a blank, such as a comma, ends the prepositional phrase before it.
    // Code 88 stops this word from being joined to that phrase.
    if (Gen(0) == 0 && PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        T(-1) != U" "sv && (WordClass == 5 || WordClass < 3))
        Set_Code(-2, U"88");
    if (WordClass < 3 && Plural > 0 && CodesEnd(U"01") && Ends_With(T(-2), U" others"))
        T(-2) = Replace_Word(T(-2), U" others", U" other");
    if (Starts_With(T(0), U"in order to ")) return Complete(U"88");
    if (TargetIndex > 2 && CodesEnd(U"05") && T(0) == U"strange"sv && Tagged(-2, U"Nu")) {
        Merge_Back(2, T(-2) + U" visitors");
        Set_Code(0, U"01");
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && SourceIndex > 2 && Gen(-2) > 0 && CodesEnd(U"0301") &&
        Lower_Proof(S(-2)) && Capital_Proof(S(0)))
        Set_Code(-2, U"88");
    // Turns a "does" placed after its subject into the auxiliary of a perfect: "Matti does" before
    // a participle becomes "Matti has".
    if (TargetIndex > 4 && WordClass == 3 && Tense == 2 && Ends_With(T(-4), U" does"))
        T(-4) = Replace_Word(T(-4), U" does", U" has");
    // "X and Y" after a hyphenated first part, under one preposition.
    if (TargetIndex > 4 && WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0188") && S(-3) == U"- "sv &&
        In_Short_List(T(-2), U" and or ")) {
        // Both codes, 01 and 88, go, because the word is not finished: the preposition still
        // waits, and a later rule has to place it and add the code for the joined slot.
        T(-4) = T(-4) + U" " + T(-2) + U" " + T(0);
        TargetIndex -= 4;
        Drop_Code_Chars(4);
    }
    if (TargetIndex > 4 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && Tagged(-4, U"g1") &&
        In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        T(-4) = T(-4) + U" " + T(-2) + U" " + T(0);
        TargetIndex -= 4;
        // Only the conjunction's 88 is dropped here. The first part's 01 stays as the code of the
        // joined slot, since this rule returns with the word settled.
        Drop_Code_Chars(2);
        return true;
    }
    if (TargetIndex > 2 && WordClass == 81 && CodesEnd(U"01") && Starts_With(T(0), U"when ")) {
        if (PrevPendingWord.empty()) {
            // The article belongs to the noun two slots back, which ends up after "when", so that
            // slot is passed instead of the current one. A noun that had its own preposition gets
            // none.
            long previous = TargetIndex - 2;
            Choose_Article(previous, v.Article);
        } else {
            v.Article.clear();
        }
        Merge_Back(2, T(0) + U" " + v.Article + U" " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (TargetIndex > 4 && WordClass == 3 && Tense == 2 && CodesEnd(U"9588") && T(-4) == U"is"sv &&
        First_Code(U"78") == 0) {
        // "is" stands two words back with one word between: "is", "already", "done" becomes "has
        // already done". A negation, code 78, blocks the rule.
        T(-4) = U"has";
        Make_Past_Form();
        return Complete(U"88");
    }
    if (PrevPlural > 0 && WordClass == 3 && Tense == 2 && CodesEnd(U"01") && Ends_With(SourceToken, U"eet") &&
        First_Code(U"78") == 0 && First_Code(U"95") == 0) {
        Make_Past_Form();
        return Complete(U"88");
    }
    return false;
}

}  // namespace quorva
