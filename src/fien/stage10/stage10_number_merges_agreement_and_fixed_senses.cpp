// Stage 10: number words and adjectives merged with their nouns, degree
// words with adjectives, "does not" written into the negation slot, "have"
// and "has" by the number of the subject, waiting pronouns made to agree
// with their verb, fixed senses of Finnish words, neutral codes, genitive
// marks, the slot of a number word, and perfect phrases handed to the
// verb-group rules.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage10/stage10_blocks.h"
#include "fien/stage10/stage10_shared_vocabulary.h"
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

namespace {

// "well" before an adjective: "really good". Run twice in the list, the
// second time on what the rules between left.
bool Really_For_Well() {
    if (WordClass == 5 && PendingWord.empty() && CodesEnd(U"05") &&
        (Lower_Is(T(-2), U"well"sv) || Lower_Is(T(-2), U"the well"sv))) {
        Merge_Back(2, U"really " + T(0));
        RuleFired = 1;
        return true;
    }
    return false;
}

// "to be" word from a Finnish form in -i after a capitalised genitive: both
// turn neutral.
bool Neutral_To_Be_After_Genitive() {
    if (Tagged(-2, U"g1") && Capital_Proof(T(-2))) {
        Set_Code(-2, U"88");
        Append_Code(U"88");
        RuleFired = 1;
        return true;
    }
    return false;
}

// Rules that run twice in the list, the second time on what the rules
// between left.
bool Agreement_And_Senses() {
    if (S(1) != U" "sv && Ends_With(T(0), U" for"sv)) T(0) = Replace_Word(T(0), U" for", U"");
    if (Starts_With(T(0), U"has "sv) && PluralDoneSourcePos + 2 == TargetIndex)
        T(0) = Replace_Word(T(0), U"has ", U"have ");
    if (Ends_With(PendingWord, U" his"sv) && PossessivePronoun == U"her"sv)
        PendingWord = Replace_Word(PendingWord, U" his", U" her");
    if (PrevWordClass < 3 && PluralDoneSourcePos + 2 != TargetIndex && Starts_With(T(0), U"have "sv))
        T(0) = Replace_Word(T(0), U"have ", U"has ");
    if (S(0) == U"monen"sv) {
        T(0) = U"many";
        WordClass = 5;
        Gen(0) = 1;
    }
    if (S(0) == U"Varman"sv) {
        T(0) = U"Varma";
        WordClass = 2;
        Gen(0) = 1;
    }
    if (TargetIndex == 1 && Lower_Is(S(0), U"kannattaa"sv)) {
        T(0) = U"worth";
        return Complete(U"88");
    }
    if (CodesEnd(U"8801") && WordClass == 9 && Starts_With(T(0), U"to be "sv) && Ends_With(S(0), U"i"sv) &&
        Neutral_To_Be_After_Genitive())
        return true;
    return false;
}

}  // namespace

bool Stage10_Number_Merges_Agreement_And_Fixed_Senses() {
    // A verb after a noun, both with waiting words, goes in front of it.
    if (TargetIndex > 3 && WordClass == 3 && Tense > 0 && !PendingWord.empty() && !PrevPendingWord.empty() &&
        CodesEnd(U"01") && S(1) != U" "sv) {
        T(-2) = T(0) + U" " + T(-2);
        Remove_Last_Code();
        TargetIndex -= 2;
    }
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && Tagged(-2, U"g1") &&
        Capital_Proof(S(0)) && Lower_Proof(S(-2)))
        Set_Code(-2, U"88");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) {
        Set_Tag(-2, U"g1");
        Merge_With_Separator();
        Set_Code(-2, U"01");
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && PrevPendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") &&
        S(2) != U" "sv &&
        ((Tagged(-4, U"pr") && Tagged(-2, U"Nu")) || (Tagged(-4, U"pr") && Tagged(-2, U"  ")))) {
        Restore_Word_Case();
        T(-4) = T(-2) + T(-1) + T(0) + U" " + T(-4);
        ClassCodes = Left(ClassCodes, Len(ClassCodes) - 4) + U"88";
        TargetIndex -= 4;
        Blank_Tags(0, 4);
        RuleFired = 1;
        return true;
    }
    if (Really_For_Well()) return true;
    if (Agreement_And_Senses()) return true;
    if (CodesEnd(U"0301") && WordClass == 9 && Starts_With(T(0), U"to be "sv) && Ends_With(S(0), U"i"sv) &&
        Neutral_To_Be_After_Genitive())
        return true;
    // A verb after the negative verb and a noun: "does not" and the verb
    // take the negation slot, which turns neutral like the noun slot.
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"7801")) {
        T(-4) = U"does not " + T(0);
        TargetIndex -= 2;
        Set_Code(0, U"88");
        Set_Code(-2, U"88");
        RuleFired = 1;
        return true;
    }
    if (Really_For_Well()) return true;
    // A degree word with its adjective: one slot; only the merged-away code
    // is cut.
    if (WordClass == 5 && !PendingWord.empty() &&
        In_Short_List(S(-2), U" niin oikean eri paljon hyvin liian ")) {
        Merge_With_Separator();
        ClassCodes = Left(ClassCodes, TargetIndex - 1);
    }
    if (Agreement_And_Senses()) return true;
    if (T(0) == U"go"sv && S(4) == U"kiinni"sv) {
        T(0) = U"be closed";
        S(4).clear();
    }
    // An untranslated "se" is dropped.
    if (T(0) == U"se"sv) {
        TargetIndex -= 2;
        RuleFired = 1;
        return true;
    }
    if (T(0) == U"then"sv && S(0) == U"sitten"sv && Starts_With(S(4), U"krii"sv)) T(0) = U"since the";
    if (CodesEnd(U"01")) {
        const struct {
            TextView source;
            TextView english;
        } verbs[] = {{U"takaa", U"guarantee"}, {U"lataa", U"load"}, {U"uhkaa", U"threaten"}};
        for (const auto& v : verbs) {
            if (Gen(-2) == 0 && SourceToken == v.source) {
                T(0) = Text(v.english);
                WordClass = 3;
                Plural = 1;
            }
        }
    }
    if (S(2) == U"prosenttiin"sv && Ends_In_Digit(T(0))) {
        T(0) = T(0) + U" per cent";
        PendingWord = U"to";
        WordClass = 2;
        Consume(2);
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && Plural == 0 && Starts_With(T(-2), U"to be "sv) &&
        Ending_In(S(-2), 3, U" van vän "))
        Replace_In_Place(T(-2), U"to be ", U"");
    if (WordClass == 3 && CodesEnd(U"05") && Ends_With(T(0), U" by"sv))
        T(0) = Replace_Word(T(0), U" by", U"");
    if (WordClass < 3 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"05")) Set_Code(-2, U"01");
    if (PendingWord == U"he has"sv && PossessivePronoun == U"her"sv) PendingWord = U"she has";
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301") && Tagged(-2, U"g1") &&
        Capital_Proof(T(-2)))
        Set_Code(-2, U"88");
    if (Gen(0) > 0 && T(0) == U"hundreds of"sv) {
        WordClass = 5;
        Gen(0) = 1;
        Append_Code(U"05");
        Set_Tag(0, U"g1");
        RuleFired = 1;
        return true;
    }
    if (Gen(0) > 0) {
        WordClass = 1;
        Gen(0) = 1;
    }
    if (WordClass < 3 && Plural > 0 && Headword + U"n" == SourceToken) {
        Plural = 0;
        Gen(0) = 1;
    }
    if (In_Number_Words(T(0))) NumberWordPos = TargetIndex;
    if (!PendingWord.empty() && Starts_With(T(0), U"be "sv)) {
        Text subject;
        if (In_Short_List(PendingWord, U" you we they ")) subject = PendingWord + U" are";
        if (In_Short_List(PendingWord, U" he she it ")) subject = PendingWord + U" is";
        if (In_Short_List(PendingWord, U" i ")) subject = PendingWord + U" am";
        if (!subject.empty()) PendingWord = subject;
    }
    if (CodesEnd(U"0101") && Tagged(-4, U"  ") && Tagged(-2, U"g1") && Starts_With(T(0), U"to be "sv) &&
        Ends_With(S(0), U"ksi"sv)) {
        Merge_Back(2, T(0) + U" the " + T(-2));
        Set_Code(0, U"88");
        RuleFired = 1;
        return true;
    }
    if (WordClass == 5 && PendingWord.empty() && CodesEnd(U"01") && !CodesEnd(U"0301") && Headword == S(0))
        return Complete(U"05");
    if (CodesEnd(U"01") && T(0) == U"between"sv && S(0) == U"välisen"sv && Tagged(-2, U"g1")) {
        TargetIndex -= 2;
        RuleFired = 1;
        return true;
    }
    if (WordClass < 3 && Gen(0) == 1 && CodesEnd(U"0105") && T(-2) == U"more"sv && S(-2) == U"lisää"sv) {
        T(-2) = U"increases";
        Set_Code(-2, U"03");
    }
    // An adjective or number word before its noun: one slot, coded as a
    // noun.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && !CodesEnd(U"0305")) {
        if (Tagged(-2, U"Nu")) Plural = 1;
        Restore_Word_Case();
        Merge_With_Separator();
        Set_Code(0, U"01");
        Set_Tag(0, U"  ");
        return true;
    }
    if (CodesEnd(U"0103") && WordClass < 3 && PendingWord.empty() && Tagged(-4, U"pr") && Tagged(-2, U"pp") &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    if (CodesEnd(U"019503") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Tagged(-6, U"pr") &&
        Tagged(-4, U"  ") && Tagged(-2, U"pp") && Fired(Apply_Verb_Group_Rules))
        return true;
    if (!PendingWord.empty() && CodesEnd(U"98") && Lower_Is(T(-2), PendingWord)) {
        Merge_Back(2, T(0));
        Remove_Last_Code();
    }
    if (Starts_With(T(0), U"to be "sv) && Ending_In(S(0), 3, U" van vän ")) return Complete(U"88");
    if (PendingWord == U"to be "sv && Ending_In(S(0), 3, U" van vän ")) return Complete(U"88");
    if (PrevPendingWord.empty() && Gen(-2) == 0 && CodesEnd(U"01") && T(0) == U"is still"sv &&
        !S(1).empty()) {
        Merge_Back(2, U"there is still " + T(-2));
        return true;
    }
    if (WordClass == 8 && CodesEnd(U"01") && !In_Short_List(T(0), U" and or ")) {
        Set_Code(-2, U"88");
        return Complete(U"88");
    }
    if (WordClass == 8) return Complete(U"88");
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05")) {
        Make_Past_Form();
        Merge_With_Separator();
        return true;
    }
    if (TargetIndex > 2 && T(0) == U"picture"sv && S(0) == U"kuvaa"sv && T(-1) != U" "sv) {
        T(0) = U"describe";
        WordClass = 3;
        Plural = 1;
    }
    if (TargetIndex > 2 && WordClass == 5 && PendingWord.empty() && Lower_Is(T(-2), U"time"sv) &&
        Lower_Is(S(-2), U"aika"sv)) {
        T(-2) = U"quite";
        Set_Code(-2, U"05");
    }
    return false;
}

}  // namespace quorva
