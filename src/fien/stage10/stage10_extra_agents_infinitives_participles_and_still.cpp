// Stage 10's continuation, first rules: the agent "by", infinitives with
// "to", participles that become adjectives, sentence-start genitive phrases
// with " of the ", possessive agreement inside the translation, "be" after
// a number word, Finnish present participles, and "is"/"are" with the -ing
// form, "still" and "already" after the auxiliary.
#include "dictionary/lookup.h"
#include "fien/stage10/fien_stage10_extra.h"
#include "fien/stage10/stage10_extra_blocks.h"
#include "fien/stage10/stage10_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

using O = Extra_Outcome;

// The auxiliary with the -ing form: "is running", "are still running".
void Make_Progressive(long& handled) {
    // The adverb routine tests how the code trail ends, so it runs before this verb's own 03 is
    // appended. What it takes from the source is added to PendingWord, which the callers then put
    // in front of the -ing form.
    IngForm = 1;
    Make_Ing_Form();
    Add_Still_Already(handled);
    Append_Code(U"03");
}

}  // namespace

// The rules run from top to bottom on shared state. Those that do not return change the word, its
// class, its number or PendingWord, and later tests read the changed values, so moving a rule can
// change which one fires.
Extra_Outcome Extra_Agents_Infinitives_Participles_And_Still(long& handled, Extra_Values& values) {
    if (WordClass == 8 && !PrevPendingWord.empty() && Ends_With(T(0), U" by"sv)) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return O::Completes;
    }
    if (T(0) == U"under"sv && SourceToken == U"alle"sv) WordClass = 5;
    // Plural above 0 shuts the word out of the infinitive rule for an empty PendingWord and opens
    // the "is"/"are" rules at the end of the block.
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 &&
        Ending_In(SourceToken, 2, U" ee ii oo uu yy öö "))
        Plural = 1;
    if (WordClass == 3 && Tense == 0 && Plural == 0 && PendingWord == U"to"sv) {
        T(0) = U"to " + T(0);
        return Complete_With(U"03");
    }
    // A source word equal to its headword stands in the dictionary form, so after a plural verb it
    // is read as an infinitive: "run" becomes "to run".
    if (WordClass == 3 && Plural == 0 && Tense == 0 && PendingWord.empty() && S(0) == Headword &&
        !Listed_Finite_Form() && PrevWordClass == 3 && PrevPlural > 0) {
        T(0) = U"to " + T(0);
        return Complete_With(U"03");
    }
    if (WordClass == 3 && S(0) == Headword && PossessivePronoun == U"their"sv) PossessivePronoun = U"his";
    // Participles that are adjectives here.
    if (WordClass == 3 && ((Tense == 2 && Ending_In(SourceToken, 3, U" tta ttä ")) ||
                           (Tense == 3 && Ending_In(SourceToken, 5, U" mista mistä ")))) {
        Make_Past_Form();
        WordClass = 5;
        // With class 5 and Tense 0 the word no longer matches rules that look for a class 3
        // participle, such as Make_Perfect_Auxiliary.
        Tense = 0;
        return Complete_With(U"05");
    }
    // Codes_Is compares the whole trail, so just one coded word stands before this one. That is
    // why slots 1 and 3 can be named directly: "in", "Finland's" and "capital" give "in Finland's
    // capital" in slot 1.
    if (WordClass < 3 && !PendingWord.empty() && Codes_Is(U"01") && Tagged(-2, U"g1") &&
        InList(PendingWord, CasePrepositions)) {
        Restore_Word_Case();
        TargetWords[1] = PendingWord + U" " + TargetWords[1] + U" " + TargetWords[3];
        TargetIndex = 1;
        Gen(0) = 0;
        Set_Tag(0, U"pr");
        return O::Completes;
    }
    // The "in" set here also keeps the word out of the " of the " merge below, which needs an
    // empty PendingWord.
    if (CodesEnd(U"01") && T(0) == U"being used"sv && Tagged(-2, U"g1")) {
        T(0) = U"use";
        PendingWord = U"in";
        WordClass = 2;
    }
    // The genitive moves behind its noun: "house" followed by "roof" becomes "roof of the house"
    // in one slot.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0301") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Merge_Back(2, T(0) + U" of the " + T(-2));
        Set_Code(0, U"88");
        return O::Completes;
    }
    if (TargetIndex > 2 && Capital_Proof(S(0))) Upper_Char(T(0), 1);
    // The blanks on both sides limit this to a "his" inside the translation, as in "open his
    // mouth"; one that opens or closes it stays.
    if (PossessivePronoun == U"her"sv && Holds(T(0), U" his ")) Replace_In_Place(T(0), U" his ", U" her ");
    if (PossessivePronoun == U"their"sv && Holds(T(0), U" his "))
        Replace_In_Place(T(0), U" his ", U" their ");
    if (Ends_With(T(0), U"point-of-view")) Replace_In_Place(T(0), U"point-of-view", U"population");
    // Tense 2 also keeps the verb out of the Tense 0 rules below, which would add "is" or "are".
    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"has been"sv && S(0) == Headword) Tense = 2;
    if (TargetIndex > 2 && T(-2) == U"well"sv && Starts_With(T(0), U"to be ")) {
        // The slot is emptied but not removed, so slot positions and the code trail still agree.
        // "to be good" becomes "to be really good".
        T(-2).clear();
        Replace_In_Place(T(0), U"to be ", U"to be really ");
    }
    // "be" after a number word: "are" in the present, "were" in the past;
    // stage 10 goes on with the word.
    if (WordClass == 3 && PendingWord.empty() && CodesEnd(U"05") && Starts_With(T(0), U"be ")) {
        // RuleText is shared between the blocks, so it is cleared first; a leftover value would
        // pass the test below even without a number word.
        values.RuleText.clear();
        if (Tense == 0 && Tagged(-2, U"Nu")) values.RuleText = U"are ";
        if (Tense == 1 && Tagged(-2, U"Nu")) values.RuleText = U"were ";
        if (!values.RuleText.empty()) {
            T(0) = Replace_Word(T(0), U"be ", values.RuleText);
            Append_Code(U"03");
            return O::Leaves;
        }
    }
    if (WordClass == 81 && Ends_With(T(0), U"next year")) WordClass = 8;
    if (TargetIndex == 1 && SourceToken == U"vastaa"sv) {
        T(0) = U"answer";
        WordClass = 3;
    }
    // Something other than a plain blank, such as a comma, separates the two nouns. Code 88 stops
    // rules that ask for a preceding 01 from joining them.
    if (WordClass < 3 && PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        Tagged(-2, U"pr") && S(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (WordClass < 3 && PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        S(1) == U" "sv && InList(S(2), Postpositions))
        Set_Code(-2, U"88");
    if (WordClass < 3 && PrevPlural == 0 && CodesEnd(U"01") && PendingWord == U"to"sv && Tagged(-2, U"g1") &&
        Ends_With(S(0), U"n")) {
        Restore_Word_Case();
        // T(-1) brings its own separator, so no blank is added around it: "Finland's" and
        // "capital" give "to Finland's capital".
        Merge_Back(2, U"to " + T(-2) + T(-1) + T(0));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        return O::Completes;
    }
    // Finnish present participles in -va/-vä and -vaa/-vää.
    if (Gen(0) == 0 && WordClass == 5 && PendingWord.empty() && CodesEnd(U"01") &&
        (Ending_In(S(0), 2, U" va vä ") || Ending_In(S(0), 3, U" vaa vää ")) && Ends_With(T(0), U"ing") &&
        (Gen(-2) > 0 || !PrevPendingWord.empty())) {
        Set_Tag(0, U"va");
        return Complete_With(U"05");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0192") && Tagged(-4, U"pr")) {
        Replace_In_Place(T(-2), U"to be ", U"");
        // The outer slots change places around the middle one, which has lost its "to be ".
        std::swap(T(-4), T(0));
        WordClass = 88;
    }
    // "still" placed by the adverb routine completes the word there.
    if (WordClass == 3 && !PendingWord.empty() &&
        In_Short_List(PendingWord, U" is are was were has have had ")) {
        // The flag may already be up on entry, so only a rise during the call counts. An adverb
        // that merely extends PendingWord, as in "is already", lets the rules go on.
        const bool was_fired = handled > 0;
        Add_Still_Already(handled);
        if (!was_fired && handled > 0) return O::Completes;
    }
    // Plural 0 keeps modals out of the progressive rules below, which need it above 0.
    if (WordClass == 3 && In_Short_List(T(0), U" can must could would should ")) Plural = 0;
    if (WordClass == 3 && Plural > 0 && PendingWord.empty() && Tense == 0 && Gen(-2) > 0 && CodesEnd(U"01") &&
        Ending_In(S(0), 2, U" aa ää "))
        Plural = 0;
    if (CodesEnd(U"01") && WordClass == 3 && Plural > 0 && PendingWord.empty() && Tense == 0 &&
        !Listed_Finite_Form()) {
        // The auxiliary is set before the call so that an adverb lands behind it: "is" grows to
        // "is already", giving "is already running".
        PendingWord = PrevPlural > 0 ? U"are" : U"is";
        Make_Progressive(handled);
        T(0) = PendingWord + U" " + T(0);
        return O::Completes;
    }
    if (CodesEnd(U"88") && WordClass == 3 && Plural > 0 && PendingWord.empty() && Tense == 0 &&
        !Listed_Finite_Form()) {
        // Here the auxiliary stays in RuleText and PendingWord starts empty, so after the call it
        // holds at most the adverb with a leading blank, which LTrim removes.
        values.RuleText = PrevPlural > 0 ? U"are " : U"is ";
        Make_Progressive(handled);
        // The adverb the routine took from the source stands after the
        // auxiliary rather than being lost.
        if (!PendingWord.empty())
            T(0) = values.RuleText + LTrim(PendingWord) + U" " + T(0);
        else
            T(0) = values.RuleText + T(0);
        return O::Completes;
    }
    return O::FallsThrough;
}

}  // namespace quorva
