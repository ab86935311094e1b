// Genitive noun phrases ("big door of the house"), codes and "g1" tags from
// the genitive flags, "to " before a verb in its dictionary form, the article
// of a noun after a verb, numbers in thousands and fixed word senses.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage12/stage12_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A surname that the dictionary would translate as "bite". None is kept, so
// the name is left to the unknown-name handling.
constexpr TextView kBiteSurname = U"";

}  // namespace

bool Stage12_Genitive_Phrases_Infinitives_And_Word_Senses() {
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        InList(S(2), Postpositions)) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && Gen(-2) > 0 && CodesEnd(U"01"))
        return Complete(U"05");
    if (Ends_With(T(0), U" by"sv)) {
        Set_Tag(0, U"pp");
        return Complete(U"03");
    }
    // Genitive noun, adjective, noun: "big door of the house". The merged
    // phrase goes on to the following rules as the current word.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") && Tagged(-4, U"g1") &&
        Tagged(-2, U"  ")) {
        Restore_Word_Case();
        Plural = 0;
        Merge_Back(4, T(-2) + T(-1) + T(0) + U" of the " + T(-4));
        Drop_Code_Chars(4);
        Set_Tag(0, U"  ");
        Gen(0) = 0;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0188") && Tagged(-4, U"g1") &&
        Tagged(-2, U"pp"))
        Set_Code(-2, U"03");
    if (CodesEnd(U"88") && WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() && Tense == 0 &&
        Plural == 0 && PendingWord.empty() && T(-1) == U" "sv) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (TargetIndex > 2 && WordClass == 3 && Plural > 0 && PendingWord.empty() && T(-1) != U" "sv) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) == 0 && Codes_Is(U"05")) {
        Restore_Word_Case();
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    // "olevaa" after a noun says nothing of its own.
    if (WordClass < 3 && S(2) == U"olevaa"sv) Consume(2);
    if (WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() && TargetIndex > 2 && Tense == 0 &&
        SourceIndex > 2 && In_Short_List(S(-2), U" mahdollisuus ")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (TargetIndex > 2 && Gen(0) > 0 && T(-2) == U"yesterday"sv) {
        Gen(0) = 1;
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    // A noun after a verb takes its article.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && PrevTense < 2 && CodesEnd(U"03") &&
        S(0) == Headword) {
        Text article;
        Choose_Article(TargetIndex, article);
        T(0) = article + U" " + T(0);
        return Complete(U"01");
    }
    if (WordClass == 5 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01")) {
        Set_Tag(0, U"g1");
        return Complete(U"05");
    }
    if (CodesEnd(U"98") && T(-2) == U"his"sv && Starts_With(T(0), U"to have ")) T(-2) = U"him";
    if (TargetIndex > 3 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && SourceIndex > 2 &&
        T(0) == U"group"sv && Capital_Proof(S(-2)))
        T(0) = U"troop";
    if (TargetIndex > 2 && WordClass < 3 && SourceIndex > 2 && T(0) == U"space"sv &&
        PendingWord == U"from"sv && Capital_Proof(S(-2)))
        T(0) = U"condition";
    if (T(0) == U"bite"sv && !kBiteSurname.empty() && S(0) == kBiteSurname) {
        T(0) = S(0);
        WordClass = 2;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && T(-2) == U"are"sv &&
        Ends_With(SourceToken, U"eet"sv))
        T(-2) = U"have";
    if (TargetIndex > 2 && PrevWordClass < 1 && PrevPlural == 0 && Starts_With(T(0), U"have "))
        T(0) = Replace_Word(T(0), U"have ", U"has ");
    // "5 000": the thousands join the number.
    if (TargetIndex > 2 && SourceIndex > 2 && T(0) == U"000"sv && Number_Of(S(-2)) > 0) {
        Merge_Back(2, T(-2) + T(0));
        return true;
    }
    if (PrevPlural > 0 && Starts_With(T(0), U"is ")) T(0) = Replace_Word(T(0), U"is ", U"are ");
    if (TargetIndex > 2 && PrevWordClass == 3 && T(0) == U"between"sv && S(0) == U"kesken"sv)
        T(0) = U"in the middle of";
    if (T(0) == U"deliberates"sv) {
        T(0) = U"deliberate";
        Plural = 1;
        WordClass = 3;
    }
    if (T(0) == U"managing"sv && S(0) == U"ehtivät"sv) {
        T(0) = U"manage";
        Tense = 1;
        WordClass = 3;
    }
    if (T(0) == U"to it"sv && S(1) != U" "sv) T(0) = U"to";
    // Before a comma the first auxiliary is neutral.
    if (S(1) == U", "sv) {
        const long p = First_Code(U"95");
        if (p > 0) Set_Code_At(p, U"88");
    }
    if (WordClass == 8 && Has_Blank(T(0))) return Complete(U"88");
    return false;
}

}  // namespace quorva
