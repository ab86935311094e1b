// Stage 9: "some of" and "part of", large numbers joined, "to be really",
// genitives with "'s", hyphenated pairs joined by "ja", "would like to",
// articles before a bare word, -ly and frequency adverbs placed beside their
// verb, "about 5" and prepositions written in lower case.
#include "fien/stage09/stage9_blocks.h"
#include "fien/stage09/stage9_shared_vocabulary.h"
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

constexpr Short_List kFrequencyAdverbs(U" now also often still really sometimes however ");

bool Plain_Noun_Without_Waiting_Word() {
    return CodesEnd(U"01") && WordClass < 3 && PendingWord.empty();
}

}  // namespace

bool Stage9_Hyphen_Joins_Number_Phrases_And_Adverbs() {
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01")) {
        if (Lower_Is(T(-2), U"some"sv)) T(-2) = U"some of";
        if (Lower_Is(T(-2), U"part"sv)) T(-2) = U"part of";
    }
    // "hundred", "thousand" ... join the number before them, which keeps its
    // code and tag so that a further one joins again.
    if (PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && Tagged(-2, U"Nu") &&
        In_Short_List(T(0), U" hundred thousand million billion ")) {
        Merge();
        return true;
    }
    if (TargetIndex > 2 && T(-2) == U"well"sv && Starts_With(T(0), U"to be ")) {
        T(-2).clear();
        Set_Code(-2, U"88");
        T(0) = Replace_Word(T(0), U"to be ", U"to be really ");
    }
    if (TargetIndex > 2 && WordClass > 2 && WordClass != 5 && Ends_With(T(-2), U" of"))
        T(-2) = Replace_Word(T(-2), U" of", U"");
    if (TargetIndex > 2 && WordClass == 3 && First_Code(U"78") == 0 && S(0) == Headword &&
        !Listed_Finite_Form() && T(-2) == U"would like"sv) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (TargetIndex > 4 && WordClass == 3 && Tense > 1) {
        if (T(-4) == U"do not"sv) T(-4) = U"have not";
        if (T(-4) == U"does not"sv) T(-4) = U"has not";
    }
    if (PrevWordClass < 3 && WordClass == 81 && CodesEnd(U"88")) Set_Code(-2, U"01");
    // A genitive adjective after a genitive: "X's big".
    if (WordClass == 5 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01") && !CodesEnd(U"0301")) {
        Merge_Back(2, T(-2) + U"'s " + T(0));
        Set_Code(0, U"05");
        return true;
    }
    // The noun after "X- ja": the pair is one slot, which the rules below
    // see as the current word; the genitive mark moves with it.
    if (WordClass < 3 && SourceIndex > 4 && CodesEnd(U"01")) {
        if (S(-3) == U"- "sv && S(-2) == U"ja"sv) {
            Merge();
            Remove_Last_Code();
        }
        if (Gen(2) > 0) {
            Gen(2) = 0;
            Gen(0) = 1;
        }
    }
    if (PendingWord.empty() && WordClass < 3 && Gen(0) == 0 && S(1) == U"- "sv && S(2) == U"ja"sv) {
        T(0) = T(0) + U" and";
        Consume(2);
        return Complete(U"01");
    }
    if (Plain_Noun_Without_Waiting_Word() && Gen(0) > 0 && S(-3) == U"- "sv) {
        Merge();
        Set_Tag(0, U"g1");
        return true;
    }
    if (Plain_Noun_Without_Waiting_Word() && Gen(0) == 0 && S(-1) == U" -"sv) {
        Merge();
        Remove_Last_Code();
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"9505") && T(-1) == U", "sv)
        Set_Code(-4, U"8888");
    if (WordClass < 3 && Gen(-2) > 0 && CodesEnd(U"01") && S(0) == Headword) {
        T(-2) = T(-2) + U"'s";
        return Complete(U"01");
    }
    // A -minen noun after a genitive: "preposition noun the genitive".
    if (!PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"01") && Ends_With(Headword, U"minen")) {
        Merge_Back(2, PendingWord + U" " + T(0) + U" the " + T(-2));
        Set_Tag(0, U"  ");
        Gen(0) = 0;
        Set_Code(0, U"88");
        return true;
    }
    if (!PendingWord.empty() && WordClass == 5 && Gen(-2) > 0 && CodesEnd(U"0301")) Set_Code(-2, U"88");
    if (WordClass == 3 && PrevPlural > 0 && Tense == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        S(0) == Headword)
        return Complete(U"03");
    if (CodesEnd(U"0388") && WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() && Tense == 0 &&
        PendingWord.empty() && Plural == 0) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && PrevTense > 1 && CodesEnd(U"03") &&
        Holds(T(-2), U"would")) {
        Restore_Word_Case();
        T(0) = U"the " + T(0);
        return Complete(U"88");
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0103") && S(1) == U" -"sv) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    // A bare word between a verb phrase and a noun takes its article.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Plural == 0 && CodesEnd(U"950305") &&
        !Has_Blank(T(-2))) {
        long index = TargetIndex - 2;
        Text article;
        Choose_Article(index, article);
        if (!article.empty()) T(-2) = article + U" " + T(-2);
    }
    if (WordClass == 5 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        !Has_Blank(T(-2)))
        T(-2) = U"the " + T(-2) + U"'s";
    // An -ly adverb goes inside a "to be" phrase before it, or stands alone.
    if (TargetIndex > 2 && WordClass == 5 && Ends_With(S(0), U"sti") && Ends_With(T(0), U"ly")) {
        if (Starts_With(T(-2), U"to be ")) {
            T(-2) = Replace_Word(T(-2), U"to be ", U"to be " + T(0) + U" ");
            TargetIndex -= 2;
            return true;
        }
        return Complete(U"05");
    }
    if (Plain_Noun_Without_Waiting_Word() && Gen(0) == 0 && Ends_With(T(-2), U" people") &&
        Ending_In(S(-2), 6, U" laisia läisiä "))
        T(-2) = Replace_Word(T(-2), U" people", U"");
    if (WordClass == 5 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"05") &&
        Ending_In(S(-2), 4, U" mmin mman mmän ")) {
        Merge();
        return true;
    }
    if (CodesEnd(U"01") && T(0) == U"belong"sv && Holds(T(-2), U" and ")) return Complete(U"88");
    if (PrevWordClass == 3 && CodesEnd(U"88") && In_Short_List(T(0), kFrequencyAdverbs) &&
        Starts_With(T(-2), U"is "))
        Set_Code(-2, U"03");
    if (TargetIndex > 4 && WordClass == 3 && Tense > 1 && PendingWord.empty())
        Replace_All(T(-4), U" is ", U" has ");
    // A frequency adverb after "is", or in front of any other verb.
    if (CodesEnd(U"03") && In_Short_List(T(0), kFrequencyAdverbs)) {
        if (Starts_With(T(-2), U"is "))
            T(-2) = Replace_Word(T(-2), U"is ", U"is " + T(0) + U" ");
        else
            T(-2) = T(0) + U" " + T(-2);
        TargetIndex -= 2;
        return true;
    }
    if (Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"88") && T(-2) == U"about"sv && Number_Of(T(0)) > 0) {
        Merge();
        Set_Code(0, U"05");
        Set_Tag(0, U"Nu");
        return true;
    }
    if (Has_Blank(T(0)) && In_List_Lower(First_Word(T(0)), CasePrepositions)) LCase_Char(T(0), 1);
    if (WordClass < 3 && Starts_With(T(0), U"million ")) WordClass = 5;
    if (TargetIndex > 2) {
        if (T(0) == U"line"sv && S(0) == U"linjaa"sv && T(-2) != U" "sv) {
            T(0) = U"outline";
            WordClass = 3;
            Plural = 1;
        }
        if (Gen(-2) > 0 && T(0) == U"align"sv && S(0) == U"linjaa"sv) {
            T(0) = U"line";
            WordClass = 1;
        }
        if (Tagged(-2, U"p ")) Set_Tag(-2, U"pr");
    }
    return false;
}

}  // namespace quorva
