// Last rules of stage 1: "it" as a determiner, nouns joined with "and", years
// and dates with their numbers, perfect forms, negation found by its code,
// word senses from the neighbours, possessive phrases, and the plural after a
// number.
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Words of degree that join a number after them into one slot.
constexpr Short_List kDegreeWords(U" last next almost over under nearly ");

// The negation word at slot n is taken into the current word: its slot is
// emptied and neutral.
void Take_Negation(long n) {
    TargetWords[n].clear();
    Set_Code_At(n, U"88");
}

}  // namespace

bool Stage1_Negation_Numbers_And_Joined_Phrases() {
    if (Last_Code_Is(U"29") && WordClass < 3 && SourceWord == Headword && Lower_Is(T(-2), U"it"sv) &&
        !Se_Is_Question_Subject()) {
        T(-2) = U"the";
        Set_Code_At(TargetIndex - 2, U"88");
    }
    if (WordClass < 3 && !PendingWord.empty() && Last_Code_Is(U"05") && Lower_Is(S(-2), U"viime"sv)) {
        Gen(-2) = 1;
        Set_Tag_At(TargetIndex - 2, U"g1");
    }
    // Two nouns with "and" between them in one slot.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Last_Codes_Are(U"0188") && T(-2) == U"and"sv &&
        Tag_Is(TargetIndex - 4, U"  ")) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" and " + T(0));
        Drop_Code_Chars(4);
    }
    // The slot is taken once up to the join of a possessive phrase, which moves
    // TargetIndex and goes on: every rule between that moves it returns, and a
    // rule reads the slot again after the "to be" rules or a form maker.
    Text& english = T(0);
    if (TargetIndex == 1 && WordClass == 3 && Plural > 0 && PendingWord.empty() && Tense == 0) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (!PrevPendingWord.empty() && Last_Code_Is(U"01") && english == U"company"sv && S(0) == U"seuraa"sv) {
        english = U"follow";
        WordClass = 3;
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"to"sv && S(-2) == U"maksoi"sv) T(-2) = U"paid";
    if (TargetIndex > 4 && WordClass == 3 && Tense > 1 && Starts_With(T(-4), U"is "))
        Replace_Leading(T(-4), U"is ", U"has ");
    // Two "to be" phrases in one slot.
    if (TargetIndex > 2 && Starts_With(english, U"to be ") && Starts_With(T(-2), U"to be ")) {
        Apply_To_Be_Rules();
        // The "to be" rules completed the word with a code of its own: no merge.
        if (RuleFired > 0) return true;
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    // "liian": "too" with the waiting preposition.
    if (TargetIndex > 2 && WordClass != 3 && !PendingWord.empty() && Lower_Is(S(-2), U"liian"sv)) {
        Merge_Back(2, PendingWord + U" " + T(-2) + U" " + english);
        Set_Tag_At(TargetIndex - 2, U"pr");
        return true;
    }
    if (Positive_Value(S(2)) && (english == U"year"sv || In_Kept_List(english, DateWords))) {
        english += U" " + S(2);
        Consume(2);
    }
    if (Contains_Part(english, U":lle")) Replace_In_Place(english, U":lle", U"");
    if (TargetIndex > 2 && WordClass < 3 && Plural == 0 && T(-2) == U"do"sv) T(-2) = U"does";
    // A degree word and a number in one slot.
    if (TargetIndex > 2 && In_Short_List_Lower(T(-2), kDegreeWords)) {
        if (In_Kept_List(english, NumberWords) || Val(english) > 0) {
            const Text prefix =
                !In_Kept_List(english, NumberWords) && !PendingWord.empty() ? PendingWord + U" " : Text();
            Merge_Back(2, prefix + T(-2) + T(-1) + english);
            Set_Tag_At(TargetIndex, U"Nu");
            Set_Code_At(TargetIndex, U"05");
            return true;
        }
    }
    // "when" and a perfect: "when the ... has ...".
    if (WordClass == 3 && Tense > 0 && Last_Code_Is(U"01") && PendingWord == U"when"sv) {
        if (Starts_With(english, U"be ")) {
            Remove_Leading(english, U"be ");
            Tense = 0;
        }
        if (Tense > 0) Make_Past_Form();
        Replace_In_Place(T(-2), U"'s", U"");
        Merge_Back(2, U"when the " + T(-2) + U" has " + T(0));
        Set_Code_At(TargetIndex, U"88");
        Set_Tag_At(TargetIndex, U"  ");
        return true;
    }
    if (WordClass == 5 && Ends_With(SourceWord, U"sti")) return Complete(U"88");
    if (Starts_With(english, U"has been ") || Starts_With(english, U"have been ")) {
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    if (Last_Codes_Are(U"880301") && Tag_Is(TargetIndex - 2, U"g1") &&
        InList(T(-6), U" could would should must "))
        Set_Code_At(TargetIndex - 4, U"88");
    if (english == U"since the beginning"sv) {
        english = U"since the beginning of";
        WordClass = 81;
    }
    if (english == U"surrounded by"sv) WordClass = 81;
    if (WordClass == 3 && Tense == 3 && Gen(0) == 0 && PendingWord.empty() && Last_Code_Is(U"01") &&
        Tag_Is(TargetIndex - 2, U"g1")) {
        Make_Past_Form();
        return Complete(U"05");
    }

    // The negation word's slot, on the grid, looked for only when a rule below
    // may read it: each asks for the slot first together with a verb in the
    // perfect, "would" waiting, or "more" or "company" as the word, and none
    // of those changes before the rule that asks (the rules that change the
    // word return, and the one that goes on only empties the negation's slot).
    const bool may_take_negation = (WordClass == 3 && Tense == 2) || PendingWord == U"would"sv ||
                                   english == U"more"sv || english == U"company"sv;
    const long n = may_take_negation ? First_Code(U"78") : 0;
    if (WordClass == 3 && Tense == 2 && n > 0 && Ends_In(SourceWord, 4, U" teta tetä ")) {
        Make_Past_Form();
        T(0) = U"is not " + T(0);
        Take_Negation(n);
        return Complete(U"03");
    }
    if (n > 0 && english == U"more"sv && SourceWord == U"enää"sv) {
        english = U"no longer";
        Take_Negation(n);
        return Complete(U"88");
    }
    if (n > 0 && PendingWord == U"would"sv) {
        PendingWord = U"would not";
        Take_Negation(n);
    }
    if (WordClass == 3 && Tense == 2 && Last_Code_Is(U"78") && Ends_In(SourceWord, 2, U" ta tä ")) {
        Set_Code_At(TargetIndex - 2, U"03");
        Make_Past_Form();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    if (WordClass == 3 && PendingWord == U"would not"sv) {
        english = U"would not " + english;
        return Complete(U"03");
    }
    if (n > 0 && english == U"company"sv && SourceWord == U"seuraa"sv) {
        english = U"follow";
        WordClass = 3;
    }
    // "from" and "despite": the current word is dropped. At the first word there
    // is no previous slot to take it.
    if (TargetIndex > 2 && english == U"despite"sv && Starts_With(T(-2), U"from ")) {
        Replace_Leading(T(-2), U"from ", U"despite ");
        TargetIndex -= 2;
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    if (Last_Code_Is(U"88") && WordClass == 3 && SourceWord == Headword && !Listed_Finite_Form() &&
        T(-2) == U"is not able"sv) {
        english = U"to " + english;
        return Complete(U"03");
    }
    if (WordClass < 3 && !PendingWord.empty() && Last_Code_Is(U"01") && Ends_In_Digit(T(-2)) &&
        Contains(T(-2), U"'s ")) {
        Plural = 1;
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(-2) + U" " + english);
        return true;
    }
    // A possessive determiner, an adjective and a noun in one slot.
    if (WordClass < 3 && Last_Codes_Are(U"9805")) {
        Merge_Back(4, T(-4) + U" " + T(-2) + U" " + T(0));
        Gen(0) = Gen(4);
        Drop_Code_Chars(4);
    }
    if (WordClass == 5 && Last_Code_Is(U"01") && Is_Word(T(-1), U", "sv)) Set_Code_At(TargetIndex - 2, U"88");
    if (Last_Code_Is(U"01") && T(0) == U"in front of"sv && S(-2) == U"euron"sv) {
        T(0) = U"for";
        WordClass = 81;
    }
    if (Last_Code_Is(U"01") && T(0) == U"get"sv && Tag_Is(TargetIndex - 2, U"g1") &&
        SourceWord == U"päästä"sv) {
        T(0) = U"after";
        WordClass = 81;
    }
    if (Last_Code_Is(U"01") && T(0) == U"ended"sv && Capital_Proof(T(-2))) T(0) = U"decided";
    if (WordClass == 5 && Last_Code_Is(U"01") && In_Kept_List(T(0), NumberWords)) {
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"Nu");
        return true;
    }
    if (WordClass < 3 && Last_Codes_Are(U"0103") && Tag_Is(TargetIndex - 4, U"pr") &&
        Tag_Is(TargetIndex - 2, U"pp") && Ends_With(S(-2), U"iin"))
        Set_Tag_At(TargetIndex - 2, U"  ");
    if (Last_Codes_Are(U"0103") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 &&
        Tag_Is(TargetIndex - 4, U"pr") && Tag_Is(TargetIndex - 2, U"pp") && Fired(Apply_Verb_Group_Rules))
        return true;
    if (WordClass == 3 && Tense != 3 && Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"g1"))
        Set_Tag_At(TargetIndex - 2, U"  ");
    // A noun after a number is plural and joins it; after a comma it is the
    // next item of a list.
    if (WordClass == 1 && PendingWord.empty() && Gen(0) == 0 && Last_Code_Is(U"05") &&
        Tag_Is(TargetIndex - 2, U"Nu") && T(-1) == U" "sv) {
        Plural = 1;
        Make_Plural_Form();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code_At(TargetIndex, U"01");
        Set_Tag_At(TargetIndex, U"  ");
        return true;
    }
    // The noun after an adjective that opened its phrase with the
    // preposition joins it: "from the car's old" + "seat", "about the
    // company's new" + "leader" (a governor's preposition).
    if (WordClass < 3 && !PendingWord.empty() && Last_Code_Is(U"05") &&
        (PendingWord == U"from"sv ||
         (GovernedAcrossGenitiveAt == SourceIndex && Tag_Is(TargetIndex - 2, U"pr"))) &&
        Starts_With(T(-2), PendingWord + U" ")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code_At(TargetIndex, U"01");
        return true;
    }
    return false;
}

}  // namespace quorva
