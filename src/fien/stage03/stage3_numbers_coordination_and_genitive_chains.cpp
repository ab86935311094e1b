// Stage 3: "with X and Y", "amount of", "year", "over" and "well over" with
// the number after them, "kiinni", words joined after "and", the perfect
// after "have", genitive chains of names, decimal commas, "and not" in two
// slots, phrases with the same first word joined, and "take place".
#include "dictionary/lookup.h"
#include "fien/stage03/stage3_blocks.h"
#include "fien/stage03/stage3_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kExtremelyAlmost = U" extremely almost ";

// Both texts begin with the same character (an empty text with none).
bool Slots_Share_First_Char(TextView a, TextView b) {
    return !a.empty() && !b.empty() && a.front() == b.front();
}

}  // namespace

bool Stage3_Numbers_And_Coordination_And_Genitive_Chains(Stage3_Locals& L) {
    // "with the dog and the cat": the noun joins the "and", "with" waits.
    if (CodesEnd(U"0188") && WordClass < 3 && PendingWord == U"on"sv && T(-2) == U"and"sv &&
        Lower_Is(TextView(T(-4)).substr(0, 5), U"with "sv)) {
        PendingWord = U"with";
        Merge_Back(2, U"and " + T(0));
        Drop_Code_Chars(2);
    }
    // The current slot, looked up once for the rules up to the join after
    // " and" below, which goes on with the joined slot: none of them moves
    // TargetIndex.
    Text& english = T(0);
    if (CodesEnd(U"01") && english == U"amount"sv) {
        english = U"amount of";
        WordClass = 81;
    }
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"from"sv && PrevPendingWord == U"to"sv &&
        Ends_With(S(-2), U"n"))
        Set_Code_At(TargetIndex - 2, U"88");
    // The number after "year" and "over" is taken into the word.
    if (english == U"year"sv && Ends_In_Digit(S(2))) {
        english = U"year " + S(2);
        Consume(2);
    }
    if (english == U"over"sv && Ends_In_Digit(S(2))) {
        english = U"over " + S(2);
        Consume(2);
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"Nu");
        return true;
    }
    // "ottaa kiinni": "detain"; the particle is said.
    if (english == U"take"sv && KiinniTokenPos > 0) {
        english = U"detain";
        SourceWords[KiinniTokenPos].clear();
    }
    if (WordClass == 5 && Ends_With(english, U"person")) WordClass = 1;
    // "reilut 20": "well over 20".
    if (Lower_Is(english, U"fair"sv) && Starts_With_Lower(SourceWord, U"reilu") && Ends_In_Digit(S(2)) &&
        Val(S(2)) > 0) {
        english = U"well over " + S(2);
        Consume(2);
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"Nu");
        return true;
    }
    // A word after a slot ending in " and" joins it and goes on as the current word.
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) == 0 && Ends_With(T(-2), U" and")) {
        Restore_Word_Case();
        Plural = 0;
        Merge_Back(2, T(-2) + U" " + english);
        Drop_Code_Chars(2);
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        Ends_With(T(-2), U" have")) {
        Tense = 2;
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    if (WordClass == 81 && Has_Blank(Headword)) WordClass = 8;
    // "anything new" before a noun is "any new": only where a word follows
    // (jotain uutta: something new, jotain uutta tietoa: some new information).
    if (TargetIndex > 2 && WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && Is_Word(S(1), U" "sv) &&
        In_Short_List_Lower(T(-2), kAnythingSomethingNothing))
        Replace_In_Place(T(-2), U"thing", U"");
    if (CodesEnd(U"01") && WordClass == 3 && First_Code(U"78") == 0 && SourceWord == Headword &&
        !Listed_Finite_Form() && T(-1) == U" "sv && Tag_Is(TargetIndex - 2, U"pr")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"0301") && Capital_Proof(T(-2)))
        Set_Tag_At(TargetIndex - 2, U"  ");
    if (CodesEnd(U"0301") && T(0) == U"over"sv) return Complete(U"05");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0188") && TagAt(TargetIndex - 4, 4) == U"  g1"sv)
        Set_Code_At(TargetIndex - 2, U"01");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
        Capital_Proof(SourceWord) && Lower_Proof(T(-2)))
        Set_Code_At(TargetIndex - 2, U"88");
    // Two genitive names joined by "and", both capitalised or both not.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && T(-2) == U"and"sv &&
        Tag_Is(TargetIndex - 4, U"g1")) {
        const bool both_capital = Capital_Proof(SourceWord) && Capital_Proof(T(-4));
        const bool both_lower = Lower_Proof(SourceWord) && Lower_Proof(T(-4));
        if (both_capital || both_lower) {
            Restore_Word_Case();
            Merge_Back(4, T(-4) + U" and " + T(0));
            Drop_Code_Chars(2);
            return true;
        }
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && Plural == 0 && PendingWord.empty() &&
        Ends_With(T(-2), U"is not"))
        T(-2) = Replace_Word(T(-2), U"is not", U"does not");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
        Lower_Proof(SourceWord) && Capital_Proof(T(-2))) {
        Restore_Word_Case();
        Set_Tag_At(TargetIndex, U"g1");
        return Complete(U"01");
    }
    if (WordClass == 3 && DeferredVerb.empty() && CodesEnd(U"01") && PendingWord == U"to"sv &&
        Tag_Is(TargetIndex - 2, U"pr")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1"))
        Set_Code_At(TargetIndex - 2, U"88");
    // "3,5": "3.5".
    if (Val(T(0)) > 0) Replace_In_Place(T(0), U",", U".");
    if (T(0) == U"detrimental"sv && SourceWord == U"haittaavat"sv) {
        T(0) = U"hamper";
        WordClass = 3;
    }
    // "and not": "and" coded neutral, "not" as the negation.
    if (T(0) == U"and not"sv) {
        T(0) = U"and";
        Split_Off(U"not");
        Append_Code(U"8878");
        return true;
    }
    // Two phrases that begin with the same word ("to ..." and "to ..."). The
    // first blank is looked for only where the two slots begin with the same
    // letter, which the same first word needs (no later block reads WorkPos
    // before it sets it itself).
    L.WorkPos = TargetIndex > 2 && WordClass != 8 && !CodesEnd(U"88") && Slots_Share_First_Char(T(0), T(-2))
                    ? First_Blank(T(0))
                    : 0;
    if (TargetIndex > 2 && WordClass != 8 && !CodesEnd(U"88") && L.WorkPos > 0 &&
        Left(T(0), L.WorkPos) == Left(T(-2), L.WorkPos)) {
        Apply_To_Be_Rules();
        Merge_Back(2, T(-2) + U" " + T(0));
        Keep_Codes_To_Current_Slot();
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"  ")) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"0588") && Tag_Is(TargetIndex - 4, U"g1") &&
        In_Short_List(T(-2), kAndOr)) {
        Merge_Back(4, T(-4) + U" " + T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
        return true;
    }
    // "extremely" or "almost" before a "to be" phrase.
    if (CodesEnd(U"05") && Starts_With(T(0), U"to be ") && In_Short_List(T(-2), kExtremelyAlmost)) {
        T(0) = Replace_Word(T(0), U"to be ", U"");
        Merge_Back(2, U"to be " + T(-2) + U" " + T(0));
        return true;
    }
    if (CodesEnd(U"05") && PendingWord == U"was"sv && Tag_Is(TargetIndex - 2, U"Nu")) PendingWord = U"were";
    // "take place" after a genitive, a "to" phrase or a verb: "to the event".
    if (TargetIndex > 2 && Tense == 0 && T(0) == U"take place"sv && SourceWord != Headword) {
        const bool after_genitive = CodesEnd(U"01") && Gen(-2) > 0;
        if (after_genitive || Starts_With(T(-2), U"to ") || CodesEnd(U"03")) {
            T(0) = U"to the event";
            WordClass = 9;
            PendingWord.clear();
        }
    }
    return false;
}

}  // namespace quorva
