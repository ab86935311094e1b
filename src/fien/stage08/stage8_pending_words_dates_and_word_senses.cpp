// Stage 8: "to be even more", a waiting preposition that the previous slot
// already opens with, "it is" in two slots, verbs and nouns after an
// infinitive or a verb, "between" and pairs over "and", "could be" with a
// participle, the -ing form, month and day names with "lopulta" and
// "lopulle saakka", and many single word senses.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage08/stage8_blocks.h"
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

// A row applies only when both texts match exactly, so "one" made from any Finnish word outside
// the table keeps its class.
struct Class_By_Word {
    TextView english;
    TextView finnish;
    long word_class;
};

// These classes are all above 2, so a matched word skips the noun rules placed after the lookup,
// which ask for WordClass < 3.
constexpr Class_By_Word kClassByWord[] = {
    {U"one", U"yhden", 5},
    {U"one", U"yksi", 5},
    {U"their", U"niiden", 98},
};

}  // namespace

// The rules run in order and share the slots, codes and waiting words. A rule that returns true
// ends the block for this word; the others change state and fall through, so moving a rule changes
// what later ones see.
bool Stage8_Pending_Words_Dates_And_Word_Senses() {
    for (const TextView pending : {TextView(U"to be"), TextView(U"to be more")}) {
        if (TargetIndex > 2 && T(-2) == U"former"sv && PendingWord == pending) {
            // "former" is left out of the new text: "former" and "big" with "to be" waiting give
            // "to be even more big".
            Merge_Back(2, U"to be even more " + T(0));
            return true;
        }
    }
    // With "in" waiting, "in the old" and "house" become "in the old house", without a second
    // "in". The blank after the preposition keeps "in" from matching "inside".
    if (PrevWordClass != 3 && TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() &&
        Starts_With(T(-2), PendingWord + U" ") && InList(PendingWord, CasePrepositions)) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(0, U"01");
        return true;
    }
    // "it is": the pronoun and the verb in slots of their own.
    if (T(0) == U"it is"sv) {
        // Each slot has a two-character code, so this adds two: 29 for "it" and 95 for "is".
        Append_Code(U"2995");
        T(0) = U"it";
        Split_Off(U"is");
        return true;
    }
    // In "to eat", "and", "drink" the first "to" serves both verbs, so the second is completed
    // without one.
    if (WordClass == 3 && CodesEnd(U"0388") && S(0) == Headword && Starts_With(T(-4), U"to "))
        return Complete(U"03");
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0103")) {
        // Recoding the slot from 03 to 88 keeps the rules below that look for a trailing 03 from
        // matching it.
        if (Tagged(-4, U"  ") && Starts_With(T(-2), U"has ")) Set_Code(-2, U"88");
        if (Tagged(-4, U"  ") && Starts_With(T(-2), U"have ")) Set_Code(-2, U"88");
    }
    // "between" a pair joined with "and": the word leads.
    if (WordClass < 3 && Gen(0) == 0 && CodesEnd(U"0188") && T(-2) == U"between"sv &&
        Holds(T(-4), U" and ")) {
        Restore_Word_Case();
        // "Finland and Sweden", "between", "border" become "border between Finland and Sweden".
        const Text joined = T(0) + U" " + T(-2) + U" " + T(-4);
        Merge_Back(4, joined);
        // The codes 01 and 88 of the two absorbed slots leave the trail, and a single 88 stands
        // for the joined one.
        Drop_Code_Chars(4);
        Append_Code(U"88");
        return true;
    }
    // Two genitives or two untagged nouns over "and" make one slot, which is
    // the current word for the rules after.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && Tagged(-4, U"g1") && T(-2) == U"and"sv) {
        Merge_Back(4, T(-4) + U" and " + T(0));
        Drop_Code_Chars(4);
        // The mark is set again on the merged slot, which also keeps the untagged-noun join below
        // from running on it.
        Gen(0) = 1;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0188") && Tagged(-4, U"  ") &&
        T(-2) == U"and"sv) {
        Merge_Back(4, T(-4) + U" and " + T(0));
        Drop_Code_Chars(4);
    }
    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"could be"sv && SourceToken == Headword) {
        Tense = 2;
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    // Code 78 marks a negation, so a verb with one earlier in the trail gets no -ing form here.
    if (WordClass == 3 && IngForm > 0 && PendingWord.empty() && First_Code(U"78") == 0) {
        Make_Ing_Form();
        return Complete(U"03");
    }
    if (CodesEnd(U"03") && T(0) == U"they"sv) T(0) = U"them";
    // A waiting preposition outranks the genitive. Rules below that need Gen(0) > 0, such as the
    // one for "year", then pass this word by.
    if (Gen(0) > 0 && WordClass < 3 && !PendingWord.empty()) Gen(0) = 0;
    // A month or day name and "lopulta" / "lopulle saakka".
    if (S(2) == U"lopulta"sv && In_Date_Words(T(0))) {
        PendingWord = U"from";
        Consume(2);
    }
    if (S(2) == U"lopulle saakka"sv && In_Date_Words(T(0))) {
        PendingWord = U"until the end of";
        Consume(2);
    }
    if (S(2) == U"lopulle"sv && S(4) == U"saakka"sv && In_Date_Words(T(0))) {
        // Here the Finnish phrase fills two source slots, so two words and their separators are
        // consumed. The text is written at once, and class 8 keeps the noun rules off it.
        T(0) = U"until the end of " + T(0);
        Consume(4);
        WordClass = 8;
    }
    // An agent "by" after a -ma/-mä participle goes.
    if (WordClass < 3 && CodesEnd(U"03") && Ends_With(T(-2), U" by") && Ending_In(S(-2), 2, U" ma mä ")) {
        T(-2) = Replace_Word(T(-2), U" by", U"");
        Set_Code(-2, U"05");
    }
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && Plural == 0 && CodesEnd(U"03")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass < 3 && Tense == 0 && CodesEnd(U"03") && PendingWord == U"to"sv &&
        Starts_With(T(-2), U"to ")) {
        Restore_Word_Case();
        T(0) = U"to " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    if (SourceIndex > 2 && Gen(0) > 0 && T(0) == U"year"sv && Number_Of(S(-2)) > 0) {
        T(-2) += U" year";
        Set_Code(-2, U"01");
        // The word now lives in the previous slot, so the index steps back over a word and its
        // separator and no code is added. The lines above must run first, because their offsets
        // count from the old index.
        TargetIndex -= 2;
        return true;
    }
    // "seuraa" can be a noun or a verb; as the first word of the sentence with a noun after it, it
    // is read as the verb.
    if (TargetIndex == 3 && WordClass < 3 && Lower_Is(S(-2), U"seuraa"sv) && Lower_Is(T(-2), U"company"sv)) {
        T(-2) = U"follow";
        Set_Code(-2, U"03");
    }
    if (WordClass == 3 && Plural == 0 && Tense == 0 && PendingWord.empty() && CodesEnd(U"88") &&
        Ending_In(S(0), 2, U" aa ee ii oo uu ää öö "))
        Plural = 1;
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && S(1) == U" "sv && Capital_Proof(S(0)) &&
        Capital_Proof(S(2)))
        Join_Title_And_Name();
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        InList(PendingWord, kStage8Possessives)) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" " + T(-2) + U" " + T(0));
        Set_Code(0, U"88");
        // After the merge the current slot is the one that held the genitive, so its mark has to
        // be cleared.
        Gen(0) = 0;
        return true;
    }
    if (WordClass == 2) WordClass = 1;
    if (T(0) == U"to years"sv && S(0) == U"vuoteen"sv) T(0) = U"for years";
    for (const auto& row : kClassByWord)
        if (T(0) == row.english && S(0) == row.finnish) WordClass = row.word_class;
    if (WordClass > 2 && CodesEnd(U"010305") && T(-2) == U"group of"sv) {
        Set_Code(-2, U"01");
        T(-2) = U"group";
    }
    if (WordClass == 3 && PendingWord == U"would"sv && First_Code(U"78") == 0) {
        T(0) = U"would " + T(0);
        return Complete(U"03");
    }
    if (PossessivePronoun == U"her"sv) {
        if (Ends_With(T(0), U" him")) T(0) = Replace_Word(T(0), U" him", U" her");
        if (Ends_With(T(0), U" them")) T(0) = Replace_Word(T(0), U" them", U" her");
    }
    if (PrevPlural > 0 && CodesEnd(U"01") && T(0) == U"was"sv) T(0) = U"were";
    // A separator other than a plain blank, such as a comma and a blank, gives "until" the code
    // 81.
    if (TargetIndex > 2 && T(0) == U"until"sv && T(-1) != U" "sv) return Complete(U"81");
    // A "to have " slot coded 03 was already taken above when Tense is 0, and got a plain "to ";
    // the remaining cases get "to the ".
    if (WordClass < 3 && TargetIndex > 2 && PendingWord == U"to"sv && Starts_With(T(-2), U"to have ")) {
        Restore_Word_Case();
        T(0) = U"to the " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    if (Tense == 0 && WordClass == 3 && TargetIndex > 2 && Ends_With(T(-2), U" of"))
        T(-2) = Replace_Word(T(-2), U" of", U"");
    // The mark goes on the previous slot, so that "almost the whole" counts as genitive along with
    // its noun.
    if (Gen(0) > 0 && WordClass < 3 && TargetIndex > 2 && T(-2) == U"almost the whole"sv) Gen(-2) = 1;
    if (PendingWord.empty() && Gen(0) == 0 && WordClass < 3 && TargetIndex > 2 &&
        Lower_Is(S(-2), U"puolalainen"sv) && Lower_Is(T(-2), U"pole"sv))
        T(-2) = U"polish";
    // "being" between a front phrase and a participle: the participle leads.
    if (Gen(0) == 0 && PendingWord.empty() && WordClass < 3 && CodesEnd(U"0188") && Tagged(-4, U"pr") &&
        Tagged(-2, U"  ") && T(-2) == U"being"sv) {
        Restore_Word_Case();
        const Text joined = T(0) + U" " + LCase(T(-4));
        Merge_Back(4, joined);
        Drop_Code_Chars(4);
        Append_Code(U"88");
        // The merged slot still carries the "pr" tag of the front phrase, which no longer fits now
        // that the participle leads.
        Blank_Tags(0, 4);
        return true;
    }
    // False means only that the word is not completed yet; changes made by the rules above stay in
    // force.
    return false;
}

}  // namespace quorva
