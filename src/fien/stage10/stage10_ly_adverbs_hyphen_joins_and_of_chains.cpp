// Stage 10: -ly adverbs placed after their verb, a leading preposition of a
// function word's translation taken as the waiting word, joins over a
// hyphenated first part ("- ja"), neutral codes before waiting words,
// genitive chains rebuilt with " of the ", numbers in blank-separated digit
// groups, the possessive pronoun from gendered nouns, and word fixes.
#include "dictionary/lookup.h"
#include "fien/stage10/stage10_blocks.h"
#include "fien/stage15/stage15_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr RuleList kFemaleNouns =
    U" mummi sister duchess baroness woman girl woman princess queen daughter grandmother husband ";
// "gradfather" and "dranddad" were misspelt entries; the right spellings
// stand beside them so the words they meant are found.
constexpr Short_List kMaleNouns(U" man male boy uncle gradfather dranddad grandfather granddad son ");

void Merge_And_Go_On() {
    Merge_Back(2, T(-2) + T(-1) + T(0));
    Remove_Last_Code();
}

// The letter before the last one; a one-letter word has none.
Text Next_To_Last_Letter(TextView s) {
    return Len(s) >= 2 ? Mid(s, Len(s) - 1, 1) : Text();
}

// A function word whose translation opens with a case preposition: at the
// start of a sentence the preposition waits for the next word; elsewhere
// the "to be" rules take it. True when the word is done.
bool Leading_Preposition() {
    const long p = First_Blank(T(0));
    if (!(WordClass == 9 && p > 0 && !Starts_With(T(0), U"to be "sv) && !Starts_With(T(0), U"to have "sv)))
        return false;
    if (!Contains(CasePrepositions, U" " + LCase(Left(T(0), p)))) return false;
    if (TargetIndex == 1) {
        ClassCodes = U"01";
        Set_Tag(0, U"pr");
        PendingWord = LCase(Left(T(0), p - 1));
        return true;
    }
    // When one of the "to be" rules completed the word, nothing more is
    // done for it here.
    const bool was_fired = RuleFired > 0;
    Apply_To_Be_Rules();
    return !was_fired && RuleFired > 0;
}

}  // namespace

bool Stage10_Ly_Adverbs_Hyphen_Joins_And_Of_Chains() {
    if (CodesEnd(U"03") && WordClass == 5 && Ends_With(S(0), U"sti"sv) && Ends_With(T(0), U"ly"sv) &&
        Fired(Place_Ly_Adverb))
        return true;
    if (Leading_Preposition()) return true;
    // "X- ja Y": the coordinated word joins its first part.
    if (SourceIndex > 4 && CodesEnd(U"01") && S(-3) == U"- "sv && In_Short_List(S(-2), U" ja tai "))
        Merge_And_Go_On();
    if (WordClass == 8) return Complete(U"88");
    // A noun after an adjective and a participle-led phrase: the three slots
    // become one, the current word first.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0105") && Tagged(-4, U"pr") &&
        Tagged(-2, U"va")) {
        Restore_Word_Case();
        T(-2) = Replace_Word(T(-2), U"the ", U"");
        if (T(-2) == U"using"sv) T(-2) = U"being used";
        T(-4) = T(0) + U" " + T(-2) + U" " + T(-4);
        ClassCodes = Left(ClassCodes, Len(ClassCodes) - 4) + U"88";
        TargetIndex -= 4;
        // The comma goes only where a plain blank followed the word: a
        // sentence's final mark stays as it is.
        if (S(1) == U" "sv) S(1) = U", ";
        Blank_Tags(0, 4);
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && Ends_With(S(-2), U"sti"sv))
        Set_Code(-2, U"88");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && !CodesEnd(U"0301") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(-2) + T(-1) + T(0));
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && S(-2) == U"toimi"sv &&
        Lower_Is(T(-2), U"action"sv)) {
        T(-2) = U"acted";
        Set_Code(-2, U"03");
    }
    if (WordClass < 3 && !PendingWord.empty() && PrevPendingWord.empty() && CodesEnd(U"01") &&
        Tagged(-2, U"  "))
        Set_Code(-2, U"88");
    if (CodesEnd(U"01") && WordClass < 3 && !PendingWord.empty() && !PrevPendingWord.empty() &&
        Next_To_Last_Letter(S(-2)) != Next_To_Last_Letter(S(0)))
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && !PrevPendingWord.empty() && Starts_With(T(0), U"to be "sv) &&
        InList(PrevPendingWord, CasePrepositions))
        return Complete(U"88");
    if (SourceIndex > 3 && WordClass < 3 && Gen(0) == 0 && CodesEnd(U"01") && S(-3) == U"- "sv)
        Merge_And_Go_On();
    if (!PendingWord.empty() && CodesEnd(U"05") && Ends_With(S(-2), U"sti"sv) && Ends_With(T(-2), U"ly"sv) &&
        InList(PendingWord, CasePrepositions))
        Merge_And_Go_On();
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && Ends_With(T(-2), U"old"sv))
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && WordClass == 3 && Plural == 1 && PendingWord.empty() && DeferredVerb.empty() &&
        T(-1) != U" "sv) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && S(1) == U" "sv && CodesEnd(U"01") &&
        InList(S(2), Postpositions)) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"Nu") &&
        InList(PendingWord, CasePrepositions)) {
        Restore_Word_Case();
        T(-2) = PendingWord + U" " + T(-2);
        return Complete(U"88");
    }
    if (!PrevPendingWord.empty() && Gen(0) > 0 && CodesEnd(U"01")) Set_Code(-2, U"88");
    // Two nouns behind the same preposition after a genitive: "the roof of
    // the house" in the slot of the genitive.
    if (!PendingWord.empty() && CodesEnd(U"0101") && PendingWord == PrevPendingWord) {
        const bool differ = Left(Right(S(-2), 2), 1) != Left(Right(S(0), 2), 1);
        if (!differ && Tagged(-4, U"g1") && Tagged(-2, U"pr")) {
            Restore_Word_Case();
            Merge_Back(4, T(-2) + T(-1) + T(0) + U" of the " + T(-4));
            Set_Code(0, U"88");
            // The code of the slot merged away goes with it.
            ClassCodes = Left(ClassCodes, TargetIndex + 1);
            return true;
        }
    }
    if (CodesEnd(U"0101") && Tagged(-4, U"g1") && Tagged(-2, U"pr") && PendingWord != PrevPendingWord) {
        T(-4) = T(-2) + U" of the " + T(-4);
        // The previous word now stands inside the slot before it.
        T(-2).clear();
        Set_Code(-4, U"8888");
        Blank_Tags(-4, 4);
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") && S(1) == U" "sv &&
        Capital_Proof(S(0)) && Capital_Proof(S(2)))
        return Complete(U"01");
    if (WordClass < 3 && CodesEnd(U"03") && T(-2) == U"come"sv && S(-2) == U"tulla"sv && Headword == S(0))
        T(-2) = U"to become";
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01") && Capital_Proof(S(0)) &&
        Capital_Proof(T(0))) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && Starts_With_Lower(T(-2), U"to have "sv)) {
        Restore_Word_Case();
        Merge_Back(2, Right(T(-2), Len(T(-2)) - 8) + U" " + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"g1");
        Gen(0) = 1;
        return true;
    }
    // Finnish digit groups are blank-separated: "2 000" is one number, while
    // "1900, 2000" stays two.
    if (S(1) == U" "sv && Ends_With(S(2), U"00"sv) && Number_Of(T(0)) > 0) {
        T(0) = T(0) + S(2);
        Consume(2);
    }
    if (T(0) == U"that not"sv && S(4) == U"ole"sv) {
        T(0) = U"that";
        S(4) = U"ei ole";
    }
    if (CodesEnd(U"02")) Mid_Set(ClassCodes, TargetIndex - 1, 1, U"1");
    if (In_List_Lower(T(0), kFemaleNouns)) PossessivePronoun = U"her";
    if (In_Short_List(T(0), kMaleNouns)) PossessivePronoun = U"his";
    if (S(2) == U"saakka"sv && Starts_With(T(0), U"from the "sv))
        Replace_In_Place(T(0), U"from the ", U"up to the ");
    if (S(1) == U" "sv && Starts_With(T(0), U"to have "sv) && InList(S(2), Postpositions)) {
        Replace_In_Place(T(0), U"to have ", U"");
        WordClass = 1;
        Gen(0) = 1;
    }
    if (T(0) == U"from year"sv && S(4) == U"alkaen"sv && Number_Of(S(2)) > 0) {
        T(0) = U"since the year " + S(2);
        Consume(4);
        WordClass = 8;
    }
    if (T(0) == U"may"sv && Starts_With(SourceToken, U"touko"sv)) T(0) = U"May";
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && DeferredVerb.empty()) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }
    if (PrevTense == 2 && CodesEnd(U"03") && T(0) == U"however"sv) {
        Merge_Back(2, U"however, " + T(-2));
        return true;
    }
    // A form of the headword plus "ta"/"tä" after a participle is done
    // here; it keeps its slot with the code its class gives it.
    if (TargetIndex > 4 && CodesEnd(U"0103") && Tagged(-4, U"  ") && Tagged(-2, U"pp") &&
        (Headword + U"ta" == S(0) || Headword + U"tä" == S(0)))
        return Complete(Default_Class_Code(WordClass));
    return false;
}

}  // namespace quorva
