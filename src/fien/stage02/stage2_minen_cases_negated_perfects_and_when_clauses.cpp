// Stage 2: -minen verbal nouns in the partitive, illative and essive moved in
// front of the word before them, negated perfects ("has not", "have not"),
// infinitives with "to", when-clauses, coordination with "and", numbers and
// dates, and one pass of the verb-group rules.
#include "dictionary/lookup.h"
#include "fien/stage02/stage2_blocks.h"
#include "fien/stage02/stage2_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kMistaEndings = U" mista mistä ";
constexpr Short_List kMahdollisuus = U" mahdollisuus ";
constexpr Short_List kMiseenEndings = U" miseen ";
constexpr Short_List kBackVowelMisenaEnding = U" misena ";

// The current word is put in front of the previous one as `text`; the
// joined slot is neutral.
bool Neutral_Join(const Text& text) {
    Merge_Back(2, text);
    Set_Code_At(TargetIndex, U"88");
    return true;
}

}  // namespace

bool Stage2_Minen_Cases_Negated_Perfects_And_When_Clauses() {
    // The current slot, looked up once for the rules up to the verb group
    // rules: every rule before them that moves TargetIndex returns, and the slot
    // is read anew after an -ing form.
    Text& english = T(0);
    // A -minen noun in the partitive takes the place of "from".
    if (WordClass < 3 && CodesEnd(U"01") && Ends_With(Headword, U"minen") &&
        Ending_In(SourceWord, 5, kMistaEndings) && Starts_With(T(-2), U"from ")) {
        T(-2) = Replace_Word(T(-2), U"from ", U"");
        return Neutral_Join(english + T(-1) + T(-2));
    }
    // A "be" phrase after the negation: "has not been".
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && CodesEnd(U"78") &&
        Starts_With(english, U"be ")) {
        T(-2) = U"has not";
        english = Replace_Word(english, U"be ", U"been ");
        Set_Code_At(TargetIndex - 2, U"88");
        return Complete(U"03");
    }
    if (CodesEnd(U"01") && WordClass == 3 && SourceWord == Headword && !Listed_Finite_Form() &&
        Tag_Is(TargetIndex - 2, U"g1")) {
        english = U"to " + english;
        return Complete(U"03");
    }
    if (WordClass == 3 && TargetIndex > 2 && SourceWord == Headword &&
        In_Short_List_Lower(S(-2), kMahdollisuus))
        Set_Code_At(TargetIndex - 2, U"88");
    if (SourceIndex > 4 && SourceWord == U"välillä"sv && In_Short_List(S(-4), kJaTai)) {
        english = U"between";
        WordClass = 81;
    }
    if (english == U"rain"sv && SourceWord == U"saivat"sv) {
        english = U"got";
        WordClass = 8;
    }
    if (english == U"rivers"sv) {
        english = U"river";
        WordClass = 1;
        Plural = 1;
    }
    if (WordClass < 3 && CodesEnd(U"29") && T(-2) == U"they"sv) {
        T(-2) = U"the";
        Set_Code_At(TargetIndex - 2, U"88");
    }
    if (WordClass < 3 && Plural == 0 && CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"Nu")) Plural = 1;
    if (CodesEnd(U"03") && Starts_With(english, U"to have been ")) {
        Replace_In_Place(english, U"to have been ", U"");
        WordClass = 5;
        Gen(0) = 1;
    }
    if (PendingWord == U"its"sv) PendingWord.clear();
    // A base-form verb after a number or an adjective: an infinitive.
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && IngForm == 0 && Plural == 0 &&
        CodesEnd(U"05") && First_Code(U"78") == 0) {
        english = U"to " + english;
        return Complete(U"03");
    }
    if (Tense == 0 && WordClass == 3 && Starts_With(PendingWord, U"would") && First_Code(U"78") == 0) {
        english = PendingWord + U" " + english;
        return Complete(U"03");
    }
    if (CodesEnd(U"05") && english == U"by the end of"sv) {
        Merge_Back(2, english + U" " + T(-2));
        return true;
    }
    // "when" and a participle after a noun: "when ...ing the noun, ...".
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"01") && PendingWord == U"when"sv &&
        Tag_Is(TargetIndex - 2, U"  ")) {
        IngForm = 1;
        Tense = 0;
        Make_Ing_Form();
        S(1) = U", ";
        return Neutral_Join(U"when " + T(0) + U" the " + T(-2));
    }
    // A noun, a neutral word and a participle before a verb: the verb group.
    if (WordClass > 2 && CodesEnd(U"018801") && Tag_Is(TargetIndex - 4, U"pp")) {
        Set_Code_At(TargetIndex - 4, U"03");
        // The verb group completed the word: nothing more may touch it.
        if (Verb_Group_Fired()) return true;
    }
    if (WordClass < 3 && CodesEnd(U"01") && Ends_With(Headword, U"minen")) {
        if (Ending_In(SourceWord, 6, kMiseenEndings)) return Neutral_Join(U"for " + T(0) + U" " + T(-2));
        if (Ending_In(SourceWord, 6, kBackVowelMisenaEnding))
            return Neutral_Join(U"as " + T(0) + T(-1) + T(-2));
    }
    // A word after "... and" with a phrase waiting: it joins the list.
    if (!PendingPhrase.empty() && CodesEnd(U"01") && Ends_With(T(-2), U" and")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
    }
    // "and" joins the word before it; the current word takes its slot.
    if (WordClass != 3 && CodesEnd(U"0188") && T(-2) == U"and"sv) {
        T(-4) += U" and";
        TargetIndex -= 2;
        Drop_Code_Chars(2);
        T(0) = T(2);
    }
    // Negated perfects: "have not", "has not".
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && Gen(0) == 0 && PendingWord.empty()) {
        if (T(-2) == U"not"sv && S(-2) == U"eivät"sv) {
            T(-2) = U"have not";
            Set_Code_At(TargetIndex - 2, U"88");
        }
        T(-2) = Replace_Word(T(-2), U" don't", U" have not");
        T(-2) = Replace_Word(T(-2), U" doesn't", U" has not");
        T(-2) = Replace_Word(T(-2), U" do not", U" have not");
        T(-2) = Replace_Word(T(-2), U" does not", U" has not");
    }
    if (T(0) == U"take"sv && S(6) == U"kantaa"sv) {
        T(0) = U"take into consideration";
        S(6).clear();
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"Nu") &&
        Ends_With(S(-2), U"n"))
        Set_Tag_At(TargetIndex - 2, U"g1");
    if (CodesEnd(U"05") && InList(T(0), Lower_Date_Words()) && Tag_Is(TargetIndex - 2, U"Nu"))
        return Complete(U"88");
    if (WordClass == 5 && CodesEnd(U"01") && T(-2) == U"ice"sv) {
        T(-2) = U"remains";
        Set_Code_At(TargetIndex - 2, U"03");
    }
    if (CodesEnd(U"01") && T(0) == U"pay"sv && Tag_Is(TargetIndex - 2, U"  ")) T(0) = U"cost";
    if (WordClass == 3 && Tense > 0 && CodesEnd(U"01") && PendingWord == U"when"sv &&
        Tag_Is(TargetIndex - 2, U"g1")) {
        T(-2) = U"when " + T(-2);
        Make_Past_Form();
        return Complete(U"88");
    }
    // A noun with "ja" after it takes the "and" into its slot.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && S(1) == U" "sv &&
        S(2) == U"ja"sv && Tag_Is(TargetIndex - 2, U"pr")) {
        Restore_Word_Case();
        T(0) += U" and";
        Consume(2);
        return Complete(U"01");
    }
    // "when" and an -ing form.
    if (WordClass == 3 && IngForm > 0 && PendingWord == U"when"sv) {
        if (CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"pr")) {
            Make_Ing_Form();
            return Neutral_Join(U"when " + T(0) + U" " + T(-2));
        }
        if (!CodesEnd(U"01") && CodeAt(TargetIndex - 2) == U"03"sv) {
            Make_Ing_Form();
            T(0) = U"when " + T(0);
            return Complete(U"88");
        }
    }
    // An adjective with the same waiting preposition as the word before it.
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"05") && PendingWord == PrevPendingWord) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"  ") &&
        PendingWord != PrevPendingWord) {
        T(0) = PendingWord + U" the " + T(0);
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    return false;
}

}  // namespace quorva
