// Stage 9: words merged into the previous slot (a possessive phrase, ages,
// degree words, coordinated nouns and adjectives, a postposition fronted
// before its genitive), a subject pronoun before its verb, plural agreement
// of "was", "has" and "is", source words in capitals and number words.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage09/stage9_blocks.h"
#include "fien/stage09/stage9_shared_vocabulary.h"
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

constexpr Short_List kDegreeWords(U" almost over under nearly different ");
constexpr RuleList kSubjectPronouns = U" i you we they he she it ";

bool Begins_With_Digit(TextView s) {
    return !s.empty() && s[0] >= U'0' && s[0] <= U'9';
}

// "X and Y" over three slots becomes one slot, which the rules below see as
// the current word.
void Join_Coordinated_Pair() {
    if (!Tagged(-4, U"pr") && In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" " + T(-2) + T(-1) + T(0));
        Drop_Code_Chars(4);
    }
}

// A subject pronoun waiting for its verb goes in front of it.
bool Pronoun_Before_Verb() {
    T(0) = PendingWord + U" " + T(0);
    return Complete(U"03");
}

}  // namespace

bool Stage9_Slot_Merges_Agreement_And_Number_Words() {
    // A two-word waiting phrase ("to his") whose first word opens the
    // previous slot: its second word takes the place of that slot's "the".
    if (WordClass < 3 && !PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        Has_Blank(PendingWord)) {
        const long p = First_Blank(PendingWord);
        if (Holds(T(-2), U" the ") && Starts_With(T(-2), Left(PendingWord, p))) {
            const Text possessive = Mid(PendingWord, p + 1);
            const long at = InStr(T(-2), U" the ");
            T(-2) = Left(T(-2), at - 1) + U" " + possessive + U" " + Mid(T(-2), at + 5);
            Restore_Word_Case();
            Merge();
            return true;
        }
    }
    if (WordClass == 3 && Tense > 0 && PendingWord == U"would be"sv) {
        Make_Past_Form();
        T(0) = PendingWord + U" " + T(0);
        return Complete(U"03");
    }
    // A noun after a number after a preposition phrase, before "ja".
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") && S(2) == U"ja"sv &&
        Tagged(-4, U"pr") && Tagged(-2, U"Nu")) {
        Restore_Word_Case();
        Merge();
        Set_Tag(0, U"  ");
        Set_Code(0, U"01");
        return true;
    }
    // A base-form verb after a capitalised word takes its third-person form.
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && CodesEnd(U"01") && Headword == SourceToken &&
        Capital_Proof(S(-2)) && First_Code(U"78") == 0) {
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (TargetIndex == 1 && WordClass < 3 && S(1) == U" "sv && Lower_Is(S(0), Headword) &&
        Capital_Proof(S(2)))
        Join_Title_And_Name();
    if (WordClass < 3 && !PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        PendingWord != PrevPendingWord && !Ending_In(S(0), 3, U" lla llä "))
        Set_Code(-2, U"88");
    // A degree word and an age: "aged almost 40".
    if (TargetIndex > 2 && Ends_With(T(0), U"-year-old") && In_Short_List_Lower(T(-2), kDegreeWords)) {
        const Text AgeText = LCase(T(-2) + U" " + Left(T(0), Len(T(0)) - 9));
        Merge_Back(2, U"aged " + AgeText);
        return true;
    }
    if (TargetIndex > 2 && WordClass == 5 && !PendingWord.empty() &&
        In_Short_List_Lower(T(-2), U" almost over under nearly too different ")) {
        Merge();
        Remove_Last_Code();
    }
    // A postposition after a genitive goes in front of it, and a comma
    // closes the phrase.
    if (WordClass == 81 && CodesEnd(U"01")) {
        const Text Joiner = Capital_Proof(T(-2)) ? Text(U" ") : Text(U" the ");
        if (Tagged(-2, U"g1")) {
            Merge_Back(2, T(0) + Joiner + T(-2));
            Set_Code(0, U"88");
            Set_Tag(0, U"  ");
            S(1) = U", ";
            return true;
        }
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && T(-1) == U" "sv && Tagged(-2, U"g1")) {
        Merge();
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03") && S(1) != U" "sv) T(0) = U"the " + T(0);
    // A number and "-old": one noun, which the rules below see as the current
    // word.
    if (CodesEnd(U"05") && Ends_With(T(0), U"-old")) {
        Merge();
        Gen(0) = Gen(2);
        Remove_Last_Code();
        WordClass = 1;
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && T(-2) == U"is being held"sv)
        T(-2) = U"is thought to be";
    if (WordClass == 3 && Tense == 0 && !CodesEnd(U"29") && InList(PendingWord, kSubjectPronouns))
        return Pronoun_Before_Verb();
    if (WordClass == 3 && Tense == 1 && !CodesEnd(U"29") && InList(PendingWord, kSubjectPronouns)) {
        Make_Past_Form();
        return Pronoun_Before_Verb();
    }
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"0188")) Join_Coordinated_Pair();
    if (WordClass == 5 && PendingWord.empty() && CodesEnd(U"0588")) Join_Coordinated_Pair();
    if (WordClass == 3 && Gen(-2) > 0 && CodesEnd(U"01") && T(0) == U"finish"sv && S(0) == U"loppua"sv) {
        T(0) = U"end";
        WordClass = 1;
    }
    if (TargetIndex > 2 && WordClass == 5 && PendingWord.empty() && Gen(0) == 0 &&
        In_Short_List(T(0), U" this that these those "))
        return Complete(U"05");
    // A number before a postposition joins the genitive before it.
    if (PendingWord.empty() && Gen(0) == 0 && Gen(-2) > 0 && CodesEnd(U"01") && Number_Of(T(0)) > 0 &&
        InList(S(2), Postpositions)) {
        Merge();
        return true;
    }
    if (Begins_With_Digit(S(2)) && PendingWord.empty() && Gen(0) == 0 &&
        In_Short_List_Lower(T(0), kDegreeWords))
        return Complete(U"05");
    if (CodesEnd(U"05") && T(0) == U"in the position"sv && S(0) == U"kohdalla"sv && Ends_With(S(-2), U"n")) {
        Merge_Back(2, U"for those " + T(-2));
        return true;
    }
    if (T(0) == U"country"sv && S(0) == U"maa"sv && S(1) == U"- "sv) T(0) = U"Land";
    // "itsensä" leaves no word of its own; at the head of the sentence it
    // stays an empty neutral slot.
    if (T(0) == U"himself"sv && S(0) == U"itsensä"sv) {
        if (TargetIndex > 2) {
            TargetIndex -= 2;
            return true;
        }
        T(0).clear();
        return Complete(U"88");
    }
    if (PrevWordClass > 2 && WordClass < 3 && S(1) == U" "sv && S(0) == Headword && Capital_Proof(S(2)))
        Join_Title_And_Name();
    if (T(0) == U"be"sv && Starts_With(S(0), U"oli")) T(0) = U"were";
    if (PrevWordClass == 5 && T(0) == U"function"sv && S(0) == U"toimia"sv) {
        T(0) = U"action";
        WordClass = 1;
        Plural = 1;
    }
    if (T(0) == U"supervise"sv && PendingWord == U"i"sv && S(1) != U" "sv) {
        T(0) = U"supervision";
        PendingWord.clear();
        WordClass = 2;
    }
    if (WordClass == 9 && Starts_With(T(0), U"his ")) {
        T(0) = Replace_Word(T(0), U"his ", U"");
        PendingWord = U"his";
        WordClass = 2;
    }
    // A coordinated or plural subject makes the verb plural.
    if (TargetIndex > 2) {
        if (PendingWord == U"was"sv && Holds(T(-2), U" and ")) PendingWord = U"were";
        if (Holds(T(-2), U" and ") && Starts_With(T(0), U"was "))
            T(0) = Replace_Word(T(0), U"was ", U"were ");
        if (PrevPlural > 0 && Starts_With(T(0), U"was ")) T(0) = Replace_Word(T(0), U"was ", U"were ");
        if (PrevPlural > 0 && Starts_With(T(0), U"has ")) T(0) = Replace_Word(T(0), U"has ", U"have ");
        if (PrevPlural > 0 && Starts_With(T(0), U"is ")) T(0) = Replace_Word(T(0), U"is ", U"are ");
    }
    // A source word written in capitals keeps its capitals.
    if (Is_In_Capitals(SourceToken) && WordClass < 3 && PendingWord.empty() && Gen(0) == 0) {
        if (Lower_Proof(T(0))) T(0) = UCase(T(0));
        if (TargetIndex == 1) {
            ClassCodes = U"01";
            return true;
        }
    }
    if (Gen(0) > 0) {
        WordClass = 1;
        Gen(0) = 1;
    }
    if (WordClass == 2) WordClass = 1;
    if (PrevTense == 3 && CodesEnd(U"03") && InList(PrevPendingWord, CasePrepositions)) Set_Code(-2, U"05");
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && In_Number_Words(T(0))) {
        Append_Code(U"05");
        Set_Tag(0, U"Nu");
        return true;
    }
    // A degree word and a number word: one number, which the rules below
    // see as the current word.
    if (TargetIndex > 2 && In_Short_List(T(-2), U" over under about almost nearly different ") &&
        (T(0) == U"zero"sv || In_Number_Words(T(0)))) {
        Merge();
        Remove_Last_Code();
        WordClass = 5;
        Gen(0) = Gen(2);
        Gen(2) = 0;
    }
    if (WordClass == 3 && Plural == 0 && Tense == 0 && CodesEnd(U"05") && Lower_Is(S(0), Headword) &&
        First_Code(U"78") == 0)
        return Complete(U"03");
    return false;
}

}  // namespace quorva
