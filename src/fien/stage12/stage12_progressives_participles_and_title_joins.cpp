// First rules of stage 12: the -massa progressive, participles after a noun
// or " be", the verb-group rules between two nouns, a word that repeats the
// previous pending word, "do" in a question, "has"/"have" agreement, an object
// pronoun behind its verb, fixed words, per cent and title-and-name joins.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage12/stage12_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Source words that always get one English word and class, as genitives.
struct Fixed_Word {
    const char32_t* source;
    const char32_t* english;
    long word_class;
};

constexpr Fixed_Word kFixedGenitives[] = {
    {U"monen", U"many", 5},
    {U"Varman", U"Varma", 2},
};

}  // namespace

bool Stage12_Progressives_Participles_And_Title_Joins() {
    // A verb in -massa/-mässä after a noun is a progressive: "is"/"are" by
    // the number of the noun.
    if (WordClass == 3 && IngForm > 0) {
        Make_Ing_Form();
        if (CodesEnd(U"01") && Ending_In(SourceToken, 5, U" massa mässä "))
            T(0) = (PrevPlural == 0 ? U"is " : U"are ") + T(0);
        return Complete(U"03");
    }
    if (WordClass == 5 && PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        T(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && Ends_With(T(-2), U"people"sv)) PrevPlural = 1;
    // An object pronoun before a verb in its base form goes behind it.
    if (TargetIndex > 2 && WordClass == 3 && S(0) == Headword &&
        In_Short_List(T(-2), U" me you us them him her ")) {
        T(0) = T(0) + U" " + T(-2);
        T(-2).clear();
        Plural = 1;
    }
    if (!PrevPendingWord.empty() && T(0) == U"along with"sv) T(0) = U"included";
    // A noun after a postposition starts a new phrase.
    if (WordClass < 3 && PrevWordClass == 81) {
        Set_Code(-2, U"88");
        T(-1) = U", ";
        Gen(-2) = 0;
    }
    // A participle whose ending rhymes with the next word's stands as one.
    if (!PrevPendingWord.empty() && !PendingWord.empty() && WordClass == 3 && Tense == 2 && CodesEnd(U"01") &&
        Left(Right(SourceToken, 3), 2) == Left(Right(S(2), 3), 2)) {
        Make_Past_Form();
        Set_Tag(0, U"pp");
        return Complete(U"03");
    }
    // Noun, participle with its preposition, noun: the verb-group rules.
    if (CodesEnd(U"0103") && WordClass < 3 && Tagged(-4, U"pr") && Tagged(-2, U"pp") &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && Starts_With(T(0), U"to have ")) {
        Set_Tag(0, U"pp");
        return Complete(U"03");
    }
    if (TargetIndex > 2 && WordClass == 3 && S(0) == Headword && Ends_With(T(-2), U" be"sv)) {
        Tense = 2;
        Make_Past_Form();
        Set_Tag(0, U"pp");
        return Complete(U"03");
    }
    // Two words under the same preposition are one phrase.
    if (!PrevPendingWord.empty() && WordClass < 3 && CodesEnd(U"01") && PendingWord == PrevPendingWord) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (!PendingPhrase.empty()) {
        DeferredVerb = PendingPhrase;
        PendingPhrase.clear();
    }
    // "do" opening a question whose verb waits: "be" makes it "is".
    if (T(0) == U"do"sv && !DeferredVerb.empty() && Stage12_Question()) {
        if (Starts_With(DeferredVerb, U"be ")) {
            T(0) = U"is";
            DeferredVerb = Replace_Word(DeferredVerb, U"be ", U"");
        }
        return Complete(U"88");
    }
    if (S(1) != U" "sv && Ends_With(T(0), U" for"sv)) T(0) = Replace_Word(T(0), U" for", U"");
    if (Starts_With(T(0), U"has ") && PluralDoneSourcePos + 2 == TargetIndex)
        T(0) = Replace_Word(T(0), U"has ", U"have ");
    if (Ends_With(PendingWord, U" his"sv) && PossessivePronoun == U"her"sv)
        PendingWord = Replace_Word(PendingWord, U" his", U" her");
    if (PrevWordClass < 3 && PluralDoneSourcePos + 2 != TargetIndex && Starts_With(T(0), U"have "))
        T(0) = Replace_Word(T(0), U"have ", U"has ");
    for (const auto& fixed : kFixedGenitives) {
        if (S(0) == fixed.source) {
            T(0) = fixed.english;
            WordClass = fixed.word_class;
            Gen(0) = 1;
        }
    }
    if (TargetIndex == 1 && Lower_Is(S(0), U"kannattaa"sv)) {
        T(0) = U"worth";
        return Complete(U"88");
    }
    // "N prosenttiin": the per cent goes with the number.
    if (S(2) == U"prosenttiin"sv && Ends_In_Digit(T(0))) {
        T(0) += U" per cent";
        PendingWord = U"to";
        WordClass = 2;
        Consume(2);
    }
    // A word that went through untranslated before a capital may be a title.
    if (TargetIndex > 2 && WordClass < 3 && Capital_Proof(S(2)) && LCase(T(0)) == LCase(S(0)))
        Join_Title_And_Name();
    if (CodesEnd(U"03") && Starts_With(T(0), U"to have ")) {
        T(0) = Replace_Word(T(0), U"to have ", U"");
        WordClass = 5;
        Gen(0) = 1;
    }
    if (CodesEnd(U"03") && PendingWord == U"to have"sv) {
        PendingWord.clear();
        Make_Past_Form();
        Tense = 0;
        WordClass = 5;
        Gen(0) = 1;
    }
    return false;
}

}  // namespace quorva
