// Side rules of stage 7, first block: a partitive pronoun before an
// experiencer verb becomes the English subject ("minua" gives "i am"),
// simple pasts after a lone noun, articles before nouns, the possessive
// pronoun from names and nouns of gender, number words, a few senses, and
// joins for suspended compounds, "which" clauses and words after modifiers.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/stage07/stage7_extra_blocks.h"
#include "fien/word_tools/given_names.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Partitive_Pronoun_Subject {
    TextView partitive;
    TextView subject;
};

constexpr Partitive_Pronoun_Subject kPartitiveSubjects[] = {
    {U"minua", U"i am"},     {U"sinua", U"you are"}, {U"meitä", U"we are"},
    {U"heitä", U"they are"}, {U"häntä", U"he is"},   {U"sitä", U"it is"},
};

}  // namespace

bool Stage7_Extra_Pronouns_Pasts_Articles_And_Joins(Stage7_Extra_Locals&) {
    // "minua pelottaa": the partitive pronoun is the English subject.
    if (Tense > 0 && TargetIndex > 2 && WordClass == 3) {
        const Text previous = LCase(S(-2));
        for (const auto& row : kPartitiveSubjects)
            if (previous == row.partitive) T(-2) = Text(row.subject);
        if (S(-2) == U"nuoria"sv && Starts_With(PendingWord, U"is "))
            Replace_Words(PendingWord, U"is ", U"are ");
    }
    if (WordClass == 9 && CodesEnd(U"0301") && !Has_Blank(T(-2))) T(-2) = U"the " + T(-2);
    // A simple past after a lone noun in its base form.
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && Codes_Is(U"01") &&
        Lower_Is(S(-2), PrevHeadword)) {
        Make_Past_Form();
        Tense = 0;
        WordClass = 8;
        return true;
    }
    if (WordClass == 3 && Codes_Is(U"01") && Ending_In(S(0), 3, U" vat vät ")) {
        if (Tense > 0) {
            Make_Past_Form();
            Tense = 0;
        }
        WordClass = 8;
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"0305") && Ends_With(T(-2), U"ingly")) Set_Code(-2, U"88");
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        Make_Past_Form();
        WordClass = 8;
        return true;
    }
    // The article of the previous noun, between a participle and the word.
    if (!PendingWord.empty() && WordClass < 3 && Codes_Is(U"018801") && Tagged(-6, U"  ") &&
        Tagged(-4, U"pt") && Tagged(-2, U"g1")) {
        Text article;
        Get_Article(T(-2), article);
        T(-2) = article + U" " + T(-2);
        Set_Code(-2, U"88");
        return true;
    }

    const LowerCaseWord lower(T(0));
    Pronoun_Of_Given_Name(lower, PossessivePronoun);
    if (PendingWord.empty() && In_Number_Words(lower)) WordClass = 5;
    if (Gen(0) > 0 && T(0) == U"third"sv) {
        WordClass = 5;
        Gen(0) = 1;
    }
    if (Ends_With(T(0), U" man")) PossessivePronoun = U"his";
    if (Ends_With(T(0), U" woman")) PossessivePronoun = U"her";
    if (T(0) == U"women"sv) PossessivePronoun = U"her";
    if (T(0) == U"man"sv) PossessivePronoun = U"his";
    if (T(0) == U"woman"sv) PossessivePronoun = U"her";
    if (T(0) == U"parane"sv) {
        T(0) = U"improve";
        WordClass = 3;
    }
    if (Ends_With(T(0), U" i left")) Replace_All(T(0), U" i left", U" giant");
    if (TargetIndex == 1 && LCase(Left(S(0), 4)) == Left(T(0), 4)) Upper_Char(T(0), 1);
    // A waiting conditional makes "do"/"does" "would".
    if (WordClass == 3 && TargetIndex > 2 && Ends_With(PendingWord, U"would")) {
        if (Starts_With(T(-2), U"do ")) {
            Replace_Words(T(-2), U"do ", U"would ");
            PendingWord.clear();
        }
        if (Starts_With(T(-2), U"does ")) {
            Replace_Words(T(-2), U"does ", U"would ");
            PendingWord.clear();
        }
    }
    // "osa" and a genitive: "part of" the genitive's noun.
    if (PendingWord.empty() && Gen(0) == 0 && Gen(-2) > 0 && CodesEnd(U"0101") && S(-4) == U"osa"sv &&
        (WordClass < 3 || WordClass == 5)) {
        T(-4) += U" of";
        T(-2) += U"'s";
    }
    // "kone- ja laitetekniikka": the first part, the conjunction and the word.
    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"0588") && S(-3) == U"- "sv &&
        In_Short_List(T(-2), U" and or ")) {
        Merge_Back(4, T(-4) + U" " + T(-2) + T(-1) + T(0));
        Drop_Code_Chars(4);
    }
    // A participle phrase before a noun becomes a "which" clause after it.
    if (PendingWord.empty() && WordClass < 3 && Gen(0) == 0 && CodesEnd(U"019503")) {
        Restore_Word_Case();
        if (Tagged(-6, U"pr") && Tagged(-4, U"  ") && Tagged(-2, U"pp")) {
            Merge_Back(6, T(0) + U" which " + T(-4) + U" " + T(-2) + U" " + T(-6));
            Drop_Code_Chars(6);
            WordClass = 8;
            S(1) = U", ";
        }
    }
    if (PendingWord.empty() && WordClass < 3 && Gen(0) == 0 && CodesEnd(U"010505") && Tagged(-6, U"pr") &&
        Tagged(-4, U"va") && Tagged(-2, U"  ")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
    }
    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"0301") && Starts_With(T(-4), U"to have "))
        Set_Code(-2, U"88");
    return false;
}

}  // namespace quorva
