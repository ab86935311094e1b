// Stage 14, fifth rules: "the" after a question word, "was" or "were" with a
// participle, verb-group rules after a participle, a preposition before a
// possessive and its noun, "out of" between number words, two adjectives
// joined by "ja" or "tai", translations led by a preposition, "will not be",
// "would" for "do", word senses, "his" and "her" phrases, the plural of a
// verb phrase, "i am" and the like, and "is still being".
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage14/stage14_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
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

// "X ja Y" of two adjectives: Y is looked up ahead of its turn and joins X
// when it is an adjective; any other hit is taken back, and the class it
// found stays for the rules after it.
bool Join_Coordinated_Adjective(Stage14_Values& v) {
    v.WorkText = S(2) == U"ja"sv ? U" and " : U" or ";
    LookupWord = LCase(S(4));
    Looked_Ahead_Word kept;
    Look_Up_Word(0, U"");
    if (WordClass != 5 && LookupFound > 0) kept.Withdraw();
    if (LookupFound == 0) return false;
    T(-1) = T(-1) + v.WorkText + T(0);
    TargetIndex -= 1;
    Append_Code(U"05");
    SourceIndex += 4;
    return true;
}

// A translation led by a case preposition or "with".
bool Preposition_Led_Word(Stage14_Values& v) {
    v.WorkText.clear();
    v.BlankPos = First_Blank(T(0));
    if (v.BlankPos > 0 &&
        (Starts_With(T(0), U"with "sv) || InList(Left(T(0), v.BlankPos - 1), CasePrepositions)))
        v.WorkText = Left(T(0), v.BlankPos - 1);
    if (v.WorkText.empty() || WordClass != 9 || !Has_Blank(T(0)) || InList(S(0), Postpositions) ||
        Starts_With(T(0), U"to be "sv))
        return false;
    if (CodesEnd(U"01") && Tagged(-2, U"  ")) {
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    if (NumberWordPos == TargetIndex - 2) Plural = 1;
    if (TargetIndex > 2 && Tagged(-2, U"Nu") && S(-2) == PrevHeadword) {
        Plural = 0;
        Set_Code(-2, U"88");
    }
    return Fired(Apply_Have_And_As_Rules);
}

// "his X" or "her X": a genitive phrase, complete.
bool Possessive_Phrase() {
    Append_Code(U"01");
    Gen(0) = 1;
    Set_Tag(0, U"g1");
    return true;
}

// A plural verb phrase: the first word takes the plural form.
bool Plural_Verb_Phrase(Stage14_Values& v) {
    v.BlankPos = First_Blank(T(0));
    v.WorkText = Right(T(0), Len(T(0)) - v.BlankPos);
    T(0) = Left(T(0), v.BlankPos - 1);
    Make_Plural_Form();
    T(0) = T(0) + U" " + v.WorkText;
    return Complete(U"03");
}

}  // namespace

bool Stage14_Passives_Coordinated_Adjectives_And_Possessives(Stage14_Values& v) {
    if (WordClass == 3 && CodesEnd(U"8801") && In_Short_List_Lower(T(-4), U" what where when why how ") &&
        !Has_Blank(T(-2)) && Lower_Proof(T(-2)))
        T(-2) = U"the " + T(-2);
    if (CodesEnd(U"03") && Ending_In(S(-2), 3, U" vat vät ")) PossessivePronoun = U"their";
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() && In_Short_List(PendingWord, U" was were ")) {
        Make_Past_Form();
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (CodesEnd(U"0103") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Tagged(-4, U"pr") &&
        Tagged(-2, U"pp") && Fired(Apply_Verb_Group_Rules))
        return true;
    if (WordClass == 3 && Tense == 2 && Ending_In(S(0), 4, U" eita eitä ")) {
        Make_Past_Form();
        Tense = 0;
        WordClass = 5;
        Plural = 1;
    }
    if (PrevPendingWord.empty() && PendingWord.empty() && Gen(-2) == 0 && CodesEnd(U"01") &&
        S(2) == U"kohtaan"sv)
        Set_Code(-2, U"88");
    if (CodesEnd(U"01") && Ending_In(S(0), 5, U" mista mistä ") && Ends_With(T(0), U"ing"sv) &&
        Ending_In(S(-2), 3, U" nsa nsä ")) {
        Merge_Back(2, T(0) + U" " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    // A case preposition before a possessive and its noun.
    if (WordClass < 3 && !PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        In_Short_List(PrevPendingWord, U" my your our their his her its ") &&
        InList(PendingWord, CasePrepositions)) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
        return true;
    }
    if (CodesEnd(U"05") && WordClass == 5 && PendingWord == U"from"sv && In_Number_Words(T(0)) &&
        In_Number_Words(LCase(T(-2)))) {
        Merge_Back(2, T(-2) + U" out of " + T(0));
        return true;
    }
    if (WordClass == 5 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"01")) {
        Gen(-2) = 0;
        Set_Tag(-2, U"  ");
        Set_Code(-2, U"88");
    }
    if (WordClass < 3 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"0301") &&
        Starts_With(T(-4), U"to "sv))
        Set_Code(-2, U"88");
    if (CodesEnd(U"0103") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Tagged(-4, U"g1") &&
        Tagged(-2, U"pp") && Ends_With(S(-2), U"t"sv) && Fired(Apply_Verb_Group_Rules))
        return true;
    if (WordClass == 5 && SourceIndex + 4 < SourceCount && Gen(0) == 0 && PendingWord.empty() &&
        In_Short_List(S(2), U" ja tai ") && Join_Coordinated_Adjective(v))
        return true;
    if (Preposition_Led_Word(v)) return true;
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && CodesEnd(U"88") && Has_Blank(T(0))) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // After a dash: "X and Y" in one slot, going on without a code.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0188") && Tagged(-4, U"  ") &&
        Tagged(-2, U"  ") && T(-2) == U"and"sv && DashPos == SourceIndex - 3) {
        T(-4) = T(-4) + U" and " + T(0);
        Drop_Code_Chars(4);
        TargetIndex -= 4;
    }
    if (WordClass < 3 && Gen(0) > 0 && Plural > 0 && PrevPlural == 0 && CodesEnd(U"8801") &&
        Tagged(-4, U"pt") && Tagged(-2, U"g1"))
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && Ending_In(S(0), 2, U" ta tä ") &&
        In_Short_List(T(-2), U" no not don't doesn't ")) {
        T(-2) = U"will not be";
        Set_Code(-2, U"88");
        Make_Past_Form();
        return Complete(U"03");
    }
    if (TargetIndex > 2 && PendingWord == U"would"sv) {
        if (Holds(T(-2), U" do ")) {
            Replace_All(T(-2), U" do ", U" would ");
            PendingWord.clear();
        }
        if (Holds(T(-2), U" does ")) {
            Replace_All(T(-2), U" does ", U" would ");
            PendingWord.clear();
        }
    }
    if (TargetIndex > 2 && T(0) == U"demolishing"sv) {
        if (Ends_With(T(-2), U"estriction"sv)) T(0) = U"easing";
        if (Ends_With(T(-2), U"estrictions"sv)) T(0) = U"easing";
    }
    if (WordClass < 3 && PrevPendingWord.empty() && !PendingWord.empty() && Gen(-2) == 0 && Codes_Is(U"01") &&
        Capital_Proof(S(0)) && !Lower_Is(S(-2), PrevHeadword))
        ClassCodes = U"88";
    if (PrevPlural == 0 && Plural == 0 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01950301")) {
        Gen(-2) = 0;
        Set_Code(-2, U"88");
    }
    if (CodesEnd(U"01") && PrevPlural > 0 && WordClass == 3 && Headword == S(0) && !Listed_Finite_Form()) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (TargetIndex > 2 && T(0) == U"meet"sv && S(0) == U"tapaa"sv && Tagged(-2, U"Nu")) {
        T(0) = U"ways";
        WordClass = 2;
        Plural = 1;
    }
    if (Starts_With(T(0), U"his "sv) || Starts_With(T(0), U"her "sv)) return Possessive_Phrase();
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Capital_Proof(SourceToken) &&
        (Starts_With(T(-2), U"her "sv) || Starts_With(T(-2), U"his "sv))) {
        Upper_Char(T(0), 1);
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    // A genitive ending in -jenkin is read as an adjective first; the line
    // after it makes every genitive a noun, so the word leaves as a noun.
    if (Gen(0) > 0 && Ends_With(SourceToken, U"jenkin"sv)) {
        Gen(0) = 1;
        WordClass = 5;
    }
    if (Gen(0) > 0) {
        Gen(0) = 1;
        WordClass = 1;
    }
    if (Lower_Is(Right(T(0), 6), U"people"sv)) PossessivePronoun = U"their";
    if (T(0) == U"came"sv) {
        T(0) = U"come";
        WordClass = 3;
        Tense = 1;
    }
    if (T(0) == U"comes"sv) return Complete(U"03");
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Has_Blank(T(0)) &&
        LCase(T(0)) + U"n" == Headword)
        Gen(0) = 1;
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && PrevPlural == 0 && CodesEnd(U"01") &&
        Contains(U"aaää", Right(SourceToken, 2)))
        Plural = 1;
    if (TargetIndex > 2 && T(0) == U"from the beginning"sv && S(-1) == U" -"sv) {
        T(0) = U"vessel";
        WordClass = 1;
    }
    if (WordClass < 3 && Plural > 0 && CodesEnd(U"0105") && Ending_In(S(-2), 3, U" vat vät "))
        Blank_Tags(-4, 4);
    if (WordClass == 3 && Plural > 0 && PendingWord.empty() && Has_Blank(T(0))) return Plural_Verb_Phrase(v);
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() && CodesEnd(U"8878") &&
        In_Short_List(PendingWord, U" is are ")) {
        static constexpr TextView kDoToBe[][2] = {
            {U"i do", U"i am"}, {U"you do", U"you are"}, {U"we do", U"we are"}};
        for (const auto& row : kDoToBe) {
            if (LCase(T(-4)) == row[0]) {
                T(-4) = Text(row[1]);
                PendingWord.clear();
            }
        }
        if (PendingWord.empty()) {
            Make_Past_Form();
            return Complete(U"03");
        }
    }
    if (TargetIndex > 2 && WordClass < 3 && Plural > 0 && Lower_Is(T(-2), U"is"sv)) T(-2) = U"are";
    // "is being X" and "edelleen": "is still being X".
    if (TargetIndex > 2 && T(0) == U"still"sv && S(0) == U"edelleen"sv) {
        if (Starts_With(T(-2), U"is being "sv)) {
            T(-2) = Replace_Word(T(-2), U"is being ", U"is still being ");
            TargetIndex -= 2;
            return true;
        }
        if (Starts_With(T(-2), U"are being "sv)) {
            T(-2) = Replace_Word(T(-2), U"are being ", U"are still being ");
            TargetIndex -= 2;
            return true;
        }
    }
    return false;
}

}  // namespace quorva
