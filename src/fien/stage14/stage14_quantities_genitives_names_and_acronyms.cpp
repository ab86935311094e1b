// Stage 14, second rules: quantities ("couple of", a number word after a
// numeral), genitive and possessive joins ("'s", "of the", "own"), a name
// written across a dash, passives with " by", possessive pronouns made to
// agree, names and titles before capitalised words, "lisää" as "more",
// "has" and "have", "to be" and "to have" with -van/-vän words, acronyms,
// perfects and a few word senses.
#include "dictionary/lookup.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fien/stage05/fien_stage5.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage14/fien_stage14.h"
#include "fien/stage14/stage14_blocks.h"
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

// "X-Y" written "X -Y": the second part is looked up (or analysed) and joins
// the first in one slot, with the genitive mark of the second part.
void Join_Dash_Compound() {
    LookupWord = LCase(S(2));
    Look_Up_Word(0, U"");
    if (LookupFound == 0) Fi_Analyse_Stage_1();
    if (LookupFound > 0) {
        Restore_Word_Case();
        T(-1) = T(-1) + U" " + T(0);
        TargetIndex -= 1;
        SourceIndex += 2;
        Gen(0) = Gen(1);
    }
}

// Two earlier words and this one become one neutral phrase; `joined` is the
// phrase. A blank separator after it becomes a comma.
bool Join_Genitive_Phrase(const Text& joined) {
    T(-4) = joined;
    TargetIndex -= 4;
    Drop_Code_Chars(4);
    Append_Code(U"88");
    Blank_Tags(0, 4);
    if (S(1) == U" "sv) S(1) = U", ";
    return true;
}

// A noun-like word after a preposition of a case ending: "of the" phrase.
bool Of_The_Join() {
    Restore_Word_Case();
    return Join_Genitive_Phrase(T(-2) + T(-1) + T(0) + U" of the " + T(-4));
}

bool Word_Put_In_Front_Join() {
    Restore_Word_Case();
    return Join_Genitive_Phrase(T(-2) + T(-1) + T(0) + U" " + T(-4));
}

}  // namespace

bool Stage14_Quantities_Genitives_Names_And_Acronyms(Stage14_Values&) {
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"05") &&
        Lower_Is(T(-2), U"couple"sv)) {
        T(-2) = U"couple of";
        Plural = 1;
    }
    // A preposition that no case ending gave leaves no tag on the word before.
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        !InList(PrevPendingWord, CasePrepositions))
        Set_Tag(-2, U"  ");
    if (WordClass < 3 && Tense == 0 && PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        !InList(PrevPendingWord, CasePrepositions))
        Set_Tag(-2, U"  ");
    // "-misen" after a genitive: "X's doing".
    if (WordClass < 3 && CodesEnd(U"01") && Tagged(-2, U"g1") && Ends_With(S(0), U"misen"sv)) {
        Merge_Back(2, T(-2) + (PrevPlural == 0 ? U"'s" : U"'") + U" " + T(0));
        return true;
    }
    if (WordClass < 3 && S(1) == U" -"sv && Lower_Is(S(0), Headword)) Join_Dash_Compound();
    if (WordClass == 5 && Plural > 0 && Ending_In(S(0), 6, U" laiset läiset ")) {
        WordClass = 1;
        OriginalWordClass = 1;
    }
    if (TargetIndex > 4 && WordClass == 3 && Tense == 3) {
        if (T(-4) == U"is still"sv) T(-4) = U"has still";
        if (T(-4) == U"are still"sv) T(-4) = U"have still";
    }
    if (Holds(T(0), U" his ") || Holds(T(0), U" her ") || Holds(T(0), U" its ")) Agree_Possessive_Pronoun();
    // A number word after a numeral: one slot marked as a number.
    if (CodesEnd(U"05") && Gen(0) == 0 && PendingWord.empty() && In_Number_Words(T(0)) && Tagged(-2, U"  ") &&
        Number_Of(S(-2)) > 0) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Tag(0, U"Nu");
        return true;
    }
    if (WordClass == 3 && Tense == 2 && Gen(-2) > 0 && CodesEnd(U"01") && Ends_With(T(0), U" by"sv)) {
        T(0) = Replace_Word(T(0), U" by", U"");
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    if (WordClass == 3 && Gen(-2) > 0 && CodesEnd(U"01") && Ends_With(T(0), U" by"sv)) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"Nu"))
        Plural = 1;
    const auto after_genitive_adjective = [] {
        return CodesEnd(U"0105") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty();
    };
    if (after_genitive_adjective() && T(-1) != U" "sv) Set_Code(-2, U"88");
    if (after_genitive_adjective() && Tagged(-4, U"g1") && Tagged(-2, U"  ") && T(-3) == U" "sv &&
        T(-1) == U" "sv)
        return Of_The_Join();
    if (after_genitive_adjective() && ((Tagged(-4, U"pr") && Tagged(-2, U"  ") && T(-1) == U" "sv) ||
                                       (Tagged(-4, U"pr") && Tagged(-2, U"Nu") && T(-1) == U" "sv)))
        return Word_Put_In_Front_Join();
    if (WordClass == 1 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"  ")) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    // "own" after a possessive joins the noun; the joined word goes on.
    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"05") &&
        In_Short_List(PendingWord, U" my your our their his her its ") && In_Short_List(T(-2), U" own ")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
    }
    // An untranslated name before a capitalised word.
    if (Capital_Proof(S(0)) && Capital_Proof(S(2)) && LCase(S(0)) == LCase(T(0)) && Number_Of(T(0)) == 0 &&
        Number_Of(S(2)) == 0) {
        const Text before = T(0);
        LookupWord = LCase(S(2));
        Join_Title_And_Name();
        if (!PendingWord.empty() && T(0) != before) {
            T(0) = PendingWord + U" " + T(0);
            Append_Code(U"01");
            Set_Tag(0, U"pr");
            return true;
        }
    }
    if (CodesEnd(U"03") && Starts_With(T(0), U"to be "sv) && Ends_With(S(0), U"n"sv)) {
        T(0) = Replace_Word(T(0), U"to be ", U"");
        WordClass = 5;
        Gen(0) = 1;
    }
    if (CodesEnd(U"05") && S(0) == U"lisää"sv) {
        T(0) = U"more";
        WordClass = 5;
    }
    if (CodesEnd(U"03") && S(0) == U"lisää"sv && T(0) == U"increase"sv) {
        T(0) = U"more";
        WordClass = 5;
    }
    if (PrevPlural > 0 && CodesEnd(U"01") && Starts_With(T(0), U"has "sv))
        T(0) = Replace_Word(T(0), U"has ", U"have ");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"8801") && Tagged(-4, U"pt") && Tagged(-2, U"g1"))
        Set_Tag(-4, U"  g1");
    if (PrevWordClass == 1 && CodesEnd(U"0388") && Ends_With(Headword, U"minen"sv)) Set_Code(-2, U"01");
    if (WordClass == 3 && CodesEnd(U"98")) Possessive_To_Subject();
    if (In_Short_List(T(0), U" me us him her their its ")) WordClass = 98;
    // A held-back verb goes after the last word before a mark.
    if (!DeferredVerb.empty() && S(1) != U" "sv) {
        if (Plural > 0) Restore_Word_Case();
        T(0) = T(0) + U" " + DeferredVerb;
        Append_Code(U"88");
        DeferredVerb.clear();
        return true;
    }
    if (TargetIndex > 2 && T(0) == U"away"sv && S(0) == U"pois"sv && PrevPendingWord == U"from"sv) {
        Merge_Back(2, U"away " + T(-2));
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Plural == 0 &&
        Ends_With(T(-2), U" person"sv))
        T(-2) = Replace_Word(T(-2), U" person", U"");
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() && InList(PendingWord, CasePrepositions)) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    // A noun after an -ing form made of -massa/-mässä: the -ing word turns
    // verb-like and the noun takes its article.
    const bool headword_noun = TargetIndex > 2 && WordClass < 3 && S(0) == Headword;
    const bool headword_adjective = TargetIndex > 2 && WordClass == 5 && S(0) == Headword;
    if ((headword_noun || headword_adjective) && Ending_In(S(-2), 5, U" massa mässä ") &&
        Ends_With(T(-2), U"ing"sv)) {
        Text article;
        Get_Article(T(0), article);
        T(0) = article + U" " + T(0);
        Set_Code(-2, U"03");
        Set_Tag(-2, U"Co");
        if (WordClass < 3 && Fired(Apply_Verb_Group_Rules)) return true;
        return Complete(WordClass < 3 ? U"01" : U"05");
    }
    if (PrevPendingWord.empty() && CodesEnd(U"01") && Ending_In(S(0), 5, U" mista mistä ") &&
        Ends_With(T(0), U"ing"sv) && Ends_With(Headword, U"minen"sv)) {
        Merge_Back(2, T(0) + U" of the " + T(-2));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        Gen(0) = 0;
        return true;
    }
    if (WordClass == 9 && Starts_With(T(0), U"with "sv) && (S(2) == U"on"sv || S(2) == U"ei ole"sv))
        T(0) = Replace_Word(T(0), U"with ", U"on ");
    if ((Codes_Is(U"0103") || Codes_Is(U"010305")) && !Tagged(-2, U"Nu") && WordClass < 3 &&
        PendingWord.empty() && Gen(0) == 0 && Fired(Apply_Verb_Group_Rules))
        return true;
    if (TargetIndex > 2 && Starts_With(T(0), U"to be "sv) && Ending_In(S(0), 3, U" van vän ") &&
        Starts_With(T(-2), U"to have "sv))
        T(0) = Replace_Word(T(0), U"to be ", U"");
    if (CodesEnd(U"01") && Ending_In(S(0), 3, U" van vän ") && Starts_With(T(0), U"to be "sv))
        return Complete(U"88");
    if (TargetIndex > 4 && WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0) {
        if (T(-4) == U"is"sv) T(-4) = U"has";
        if (T(-4) == U"are"sv) T(-4) = U"have";
    }
    // An acronym (or a one-letter word): a name, coded as a noun.
    if (WordClass < 3 && PendingWord.empty() && Capital_Proof(Mid(S(0), 2, 1))) {
        WordClass = 2;
        Restore_Word_Case();
        return Complete(U"01");
    }
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (CodesEnd(U"0103") && PrevPendingWord == U"to have"sv) Set_Tag(-2, U"pp");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0103") && Starts_With(T(-2), U"to have "sv)) {
        T(-2) = Replace_Word(T(-2), U"to have ", U"");
        Set_Code(-2, U"05");
        Set_Tag(-2, U"g1");
        Gen(-2) = 1;
    }
    // A title before a capitalised name.
    if (In_Title_Words(S(0)) && S(1) == U" "sv && PendingWord.empty() && Capital_Proof(S(2)) &&
        Number_Of(S(2)) == 0) {
        const Text before = T(0);
        Join_Title_And_Name();
        const TextView joiner = Capital_Proof(T(0)) ? U" " : U" the ";
        if (!PendingWord.empty() && T(0) != before) {
            T(0) = PendingWord + Text(joiner) + T(0);
            return Complete(U"88");
        }
    }
    if (TargetIndex > 2 && WordClass < 3 && Tagged(-2, U"Nu") && T(0) == U"economy"sv &&
        S(0) == U"taloutta"sv) {
        T(0) = U"home";
        Plural = 1;
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() &&
        Lower_Is(T(-2), U"without"sv))
        Set_Code(-2, U"05");
    if (Gen(0) > 0 && CodesEnd(U"01")) {
        if (Holds(T(-2), U"' ")) Set_Code(-2, U"88");
        if (Holds(T(-2), U"'s  ")) Set_Code(-2, U"88");
    }
    // A genitive name before an adjective: "X's big".
    if (WordClass == 5 && CodesEnd(U"8801") && Tagged(-2, U"g1") && T(-1) == U" "sv && Capital_Proof(T(-2))) {
        Merge_Back(2, T(-2) + (PrevPlural > 0 ? U"'" : U"'s") + U" " + T(0));
        Drop_Code_Chars(2);
        if (!PendingWord.empty()) {
            T(0) = PendingWord + U" " + T(0);
            Set_Tag(0, U"pr");
            return Complete(U"05");
        }
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"03") &&
        In_Short_List(T(-2), U" wait waits waited waiting "))
        T(-2) += U" for";
    if (CodesEnd(U"01") && T(0) == U"giant"sv && S(0) == U"jätti"sv) {
        T(0) = U"left";
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }
    return false;
}

}  // namespace quorva
