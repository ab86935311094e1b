// Stage 10's continuation, sixth rules: "under", "and" and "or" joins, words
// behind a shared preposition, the adessive question and "have", the
// negated perfect at the negative verb's slot, "to have" phrases as
// genitive adjectives, and articles for nouns after a verb.
#include "dictionary/lookup.h"
#include "fien/stage10/fien_stage10_extra.h"
#include "fien/stage10/stage10_extra_blocks.h"
#include "fien/stage10/stage10_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

using O = Extra_Outcome;

// Finishes the word as a preposition phrase of its own: "in" and "Helsinki" give "in Helsinki".
// PendingWord must not be empty, or the text would begin with a blank; both callers test this
// first. The "pr" tag lets rules for the next word recognise the phrase.
O Behind_Preposition() {
    Restore_Word_Case();
    T(0) = PendingWord + U" " + T(0);
    Append_Code(U"01");
    Set_Tag(0, U"pr");
    return O::Completes;
}

}  // namespace

// Works down the rules for the current word until one returns. Several depend on a change made
// just above them, such as the preposition that is evened out before the test for equal
// prepositions. Joins either keep a code for the joined slot and complete, or drop it and let the
// joined text go on as the current word.
Extra_Outcome Extra_Prepositions_Adessive_Questions_And_Articles(long& handled, Extra_Values& values) {
    if (!PendingWord.empty() && TargetIndex > 2 && T(-2) == U"under"sv &&
        InList(PendingWord, CasePrepositions)) {
        // "under" already stands in a slot as the preposition, so it goes in front of the noun in
        // place of the pending one. Its code is dropped because the joined text is still the
        // current word.
        Merge_Back(2, U"under " + T(0));
        Drop_Code_Chars(2);
    }
    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"0188") && T(-2) == U"and"sv &&
        Starts_With(T(-4), PendingWord + U" ")) {
        Restore_Word_Case();
        // "in the house", "and" and "garden" become one slot under the one "in". Codes 0188 shrink
        // to 01, which stays as the code of the joined slot.
        Merge_Back(4, T(-4) + U" and " + T(0));
        Drop_Code_Chars(2);
        return O::Completes;
    }
    if (WordClass < 3 && TargetIndex > 2) {
        if (Ends_With(T(-2), U" resident"sv)) T(-2) = Replace_Word(T(-2), U" resident", U"");
        if (!Starts_With(S(-2), U"asu") && Ends_With(T(-2), U" residents"sv))
            T(-2) = Replace_Word(T(-2), U" residents", U"");
    }
    // The text and PrevPendingWord are changed together so that they agree. The next rule then
    // finds two equal prepositions and can join the words.
    if (CodesEnd(U"01") && PendingWord == U"in"sv && PrevPendingWord == U"with"sv) {
        T(-2) = Replace_Word(T(-2), U"with ", U"in ");
        PrevPendingWord = U"in";
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && PendingWord != U"as"sv &&
        PendingWord == PrevPendingWord)
        return Join_Previous_Completes();
    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"05") && Tagged(-2, U"Nu") && !Lower_Proof(S(0)) &&
        InList(PendingWord, CasePrepositions))
        return Behind_Preposition();
    if (!PendingWord.empty() && !PrevPendingWord.empty() && WordClass < 3 && CodesEnd(U"01") &&
        In_Short_List(PrevPendingWord, U" my your our their his her its ") &&
        InList(PendingWord, CasePrepositions)) {
        Restore_Word_Case();
        // The preposition belongs in front of the possessive: "his house" with "in" pending
        // becomes "in his house". The current word keeps a neutral slot of its own, and a comma
        // replaces a plain blank after it.
        T(-2) = PendingWord + U" " + T(-2);
        Append_Code(U"88");
        if (S(1) == U" "sv) S(1) = U", ";
        return O::Completes;
    }
    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"01") && PendingWord == PrevPendingWord) {
        // The rule above has taken the other repeated prepositions, so only "as" gets here.
        // Different last letters point to different Finnish cases: "lapsena" ends in "na" and
        // "opettajaksi" in "si", so the second word gets its own "as" phrase. With equal endings
        // the rules below go on.
        values.RuleText = Right(S(0), 2);
        if (values.RuleText != Right(S(-2), 2)) return Behind_Preposition();
    }
    if (!PendingWord.empty() && TargetIndex > 2 && S(2) == U"on"sv && SourceWords[SourceCount] == U"?"sv &&
        In_Short_List(PendingWord, U" with on in ")) {
        // The question is tried before the statement rule below, which accepts the same "on". If
        // it isn't handled, the word goes on to that rule.
        Adessive_Question_Have(handled);
        if (handled > 0) return O::Completes;
    }
    if (!PendingWord.empty() && WordClass < 3 && S(2) == U"on"sv &&
        In_Short_List(PendingWord, U" on in with ") && Ending_In(S(0), 3, U" lla llä ")) {
        Restore_Word_Case();
        // A word in -lla/-llä with "on" expresses having: "men" becomes "men have". The pending
        // preposition is cleared because "have" replaces it, and "on" is consumed so that it isn't
        // translated as well.
        T(0) = T(0) + U" have";
        PendingWord.clear();
        Consume(2);
        return Complete_With(U"88");
    }
    if (TargetIndex > 2 && PendingWord == U"from"sv && Ends_With(T(-2), U"%")) PendingWord = U"of";
    // The negated perfect: the auxiliary and "not" go with the participle,
    // the negative verb's slot is emptied, and the participle is coded.
    if (const long n = First_Code(U"78");
        WordClass == 3 && n > 0 && Tense == 2 && PendingWord.empty() && Gen(0) == 0) {
        values.RuleText = PrevPlural == 0 ? U"has not " : U"have not ";
        Make_Past_Form();
        T(0) = values.RuleText + T(0);
        // The code string has two characters for each slot, and slots are numbered 1, 3, 5. The
        // position of a code is therefore also the index of its slot, which is why n serves for
        // both TargetWords and Set_Code_At.
        TargetWords[n].clear();
        Set_Code_At(n, U"88");
        return Complete_With(U"03");
    }
    if (WordClass == 8 && Ends_With(T(0), U" by"sv)) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return O::Completes;
    }
    if (WordClass < 3 && TargetIndex > 2 && !Lower_Proof(S(0))) Upper_Char(T(0), 1);
    if (TargetIndex > 2 && PendingWord == U"to be"sv && Starts_With(T(-2), U"to be "))
        return Join_Previous_Completes();
    if (PrevPendingWord.empty() && WordClass < 3 && CodesEnd(U"01") && PendingWord == U"by"sv &&
        Ends_With(T(0), U"ing")) {
        // The object comes first in the source order: "house" and "building" give "by building the
        // house".
        Merge_Back(2, U"by " + T(0) + U" the " + T(-2));
        Set_Code(0, U"88");
        return O::Completes;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"pr") &&
        In_Short_List(S(2), U" ja tai ")) {
        Restore_Word_Case();
        return Complete_With(U"01");
    }
    if (WordClass < 3 && Gen(0) > 0 && !PrevPendingWord.empty() && CodesEnd(U"01") && T(-1) == U" "sv) {
        // A genitive right after a preposition phrase starts something new. The comma closes the
        // phrase, and code 88 stops later rules that ask for 01 from joining the two.
        T(-1) = U", ";
        Set_Code(-2, U"88");
    }
    if (!PendingWord.empty() && WordClass < 3 && Gen(-2) > 0 && CodesEnd(U"01") &&
        Ending_In(S(2), 3, U" maa mää man män ")) {
        Restore_Word_Case();
        T(0) = PendingWord + U" the " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return O::Completes;
    }
    if (WordClass == 8 && CodesEnd(U"01") && Starts_With(T(0), U"is ")) {
        if (PrevPlural > 0) T(0) = Replace_Word(T(0), U"is ", U"are ");
        return Complete_With(U"88");
    }
    if (WordClass < 3 && TargetIndex > 2 && (!PendingWord.empty() || Gen(0) > 0) &&
        Starts_With(T(-2), U"to have ")) {
        // The slot turns from a perfect infinitive into an adjective with a genitive mark: "to
        // have built" becomes "built" with code 05.
        Replace_In_Place(T(-2), U"to have ", U"");
        Gen(-2) = 1;
        Set_Tag(-2, U"g1");
        Set_Code(-2, U"05");
    }
    if (PrevWordClass == 3 && PrevTense == 0 && Starts_With(T(0), U"to have ")) {
        WordClass = 5;
        // The longer text must be tested first, since "to have been built" also begins with "to
        // have " and would otherwise keep its "been".
        if (Starts_With(T(0), U"to have been "))
            Replace_In_Place(T(0), U"to have been ", U"");
        else
            Replace_In_Place(T(0), U"to have ", U"");
        Gen(0) = 1;
        Set_Tag(0, U"g1");
        return Complete_With(U"05");
    }
    // The same change as above for the case where "to have" is still pending and not yet part of
    // the text.
    if (PrevWordClass == 3 && PendingWord == U"to have"sv) {
        PendingWord.clear();
        Gen(0) = 1;
        Set_Tag(0, U"g1");
        return Complete_With(U"05");
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0305") && !Tagged(-2, U"Nu") &&
        !Has_Blank(T(-2))) {
        if (Plural > 0) {
            T(-2) = U"the " + T(-2);
        } else if (!Tagged(-4, U"pp")) {
            // The article is chosen for the adjective's slot because it will stand directly before
            // that word: "old" and "house" give "an old house". Codes 0305 become 0301, so the
            // joined slot counts as a noun after the verb. A plural only gets "the" in front of
            // the adjective and goes on.
            long slot = TargetIndex - 2;
            Choose_Article(slot, values.RuleText);
            Merge_Back(2, values.RuleText + U" " + T(-2) + T(-1) + T(0));
            Set_Code(0, U"01");
            return O::Completes;
        }
    }
    // A blank in the slot means that it may already have an article, so only a single word gets
    // one.
    if (PrevPendingWord.empty() && PrevPlural == 0 && CodesEnd(U"0301") && !Has_Blank(T(-2))) {
        long slot = TargetIndex - 2;
        Choose_Article(slot, values.RuleText);
        T(-2) = values.RuleText + U" " + T(-2);
    }
    // At the end of the sentence there is no further noun for the genitive to belong to, so the
    // mark is removed.
    if (WordClass < 3 && Gen(0) > 0 && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        SourceIndex + 2 >= SourceCount)
        Gen(0) = 0;
    if (WordClass != 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") && S(-1) != U" "sv) {
        // Punctuation has cut this genitive off from the current word. Clearing code, tag and mark
        // together keeps it from being joined as an owner.
        Set_Code(-2, U"88");
        Set_Tag(-2, U"  ");
        Gen(-2) = 0;
    }
    // "in the house and garden" when the first word keeps its preposition:
    // the three slots are one, and the code of the conjunction goes with it.
    if (WordClass < 3 && Gen(0) == 0 && !PendingWord.empty() && CodesEnd(U"0188") && Tagged(-4, U"pr") &&
        Tagged(-2, U"  ") && In_Short_List(T(-2), U" and or ")) {
        values.RuleText = Left(T(-4), Len(PendingWord));
        if (values.RuleText == PendingWord) {
            Restore_Word_Case();
            Merge_Back(4, T(-4) + U" " + T(-2) + T(-1) + T(0));
            // TargetIndex is now the first of the three slots, and its code ends one character
            // after that index. With the joined slot at 1, codes 0188 are cut to 01.
            ClassCodes = Left(ClassCodes, TargetIndex + 1);
            return O::Completes;
        }
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0188") && Tagged(-4, U"  ") &&
        Tagged(-2, U"  ") && In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" " + T(-2) + T(-1) + T(0));
        // Here neither noun has a preposition, as in "house and garden". Dropping the
        // conjunction's code leaves the first noun's 01 for the joined slot.
        Drop_Code_Chars(2);
        return O::Completes;
    }
    if (WordClass == 8 && CodesEnd(U"01") && Starts_With(T(0), U"to be ") && Ends_With(SourceToken, U"i"))
        return Complete_With(U"88");
    return O::FallsThrough;
}

}  // namespace quorva
