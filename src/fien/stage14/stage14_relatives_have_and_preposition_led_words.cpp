// Stage 14, rules after the third block: a noun with its article in front of
// a preposition-led word, "which has" after two nouns, perfects made with
// "have", "she" for "he", word senses and classes, plurals from the
// neighbours, the first word of a sentence, "than", subject pronouns, and a
// capitalised genitive joined with the current word. Also measures the first
// blank of the word for the block after it.
#include "dictionary/lookup.h"
#include "fien/stage14/fien_stage14.h"
#include "fien/stage14/stage14_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The noun goes with its article in front of the preposition-led word before
// it; a sentence-initial "is" or "are" follows the article's number.
bool Noun_Before_Preposition_Led_Word() {
    Text article;
    Get_Article(T(0), article);
    Restore_Word_Case();
    if (S(1) == U" "sv) return Complete(U"01");
    if (Lower_Is(TargetWords[1], U"is"sv) && article == U"the"sv) TargetWords[1] = U"are";
    if (Lower_Is(TargetWords[1], U"are"sv) && article != U"the"sv) TargetWords[1] = U"is";
    Merge_Back(2, article + U" " + T(0) + U" " + T(-2));
    return true;
}

// The first word of a sentence before a lower-case word: a capital and the
// trail "01".
bool First_Word() {
    if (Plural > 0) Make_Plural_Form();
    if (Gen(0) > 0) Set_Tag(0, U"g1");
    Upper_Char(T(0), 1);
    ClassCodes = U"01";
    return true;
}

}  // namespace

bool Stage14_Relatives_Have_And_Preposition_Led_Words(Stage14_Values& v) {
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        Tagged(-2, U"pr") && T(-1) == U" "sv)
        return Noun_Before_Preposition_Led_Word();
    if (CodesEnd(U"0101") && Fired(Make_Which_Has_Relative)) return true;
    if (Tense == 2 && WordClass == 3 && TargetIndex > 4 && Ends_With(T(-4), U" be"sv))
        T(-4) = Replace_Word(T(-4), U" be", U" have");
    if (Tense == 2 && WordClass == 3 && TargetIndex > 2 && Holds(T(-2), U" am "))
        Replace_All(T(-2), U" am ", U" have ");
    if (Starts_With(T(0), U"he "sv) && PossessivePronoun == U"her"sv)
        T(0) = Replace_Word(T(0), U"he ", U"she ");
    // Only with a word before it: at the first word there is no slot to join.
    if (TargetIndex > 2 && T(0) == U"to be taken advantage of by"sv &&
        In_Short_List(PrevPendingWord, U" his her their its ")) {
        Merge_Back(2, T(0) + U" " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (T(0) == U"people"sv) {
        WordClass = 2;
        Plural = 1;
    }
    if (T(0) == U"children"sv) {
        T(0) = U"child";
        WordClass = 1;
        Plural = 1;
    }
    if (Gen(0) > 0 && T(0) == U"other"sv) {
        WordClass = 5;
        Gen(0) = 1;
    }
    if (T(0) == U"great horned owl"sv) {
        T(0) = U"Huuhkaja";
        WordClass = 2;
    }
    if (PrevWordClass == 3 && T(0) == U"of them"sv) T(0) = U"from them";
    if (WordClass == 3 && TargetIndex > 2 && PrevWordClass == 1 && S(0) == Headword && S(-2) == PrevHeadword)
        Plural = 1;
    if (PendingWord.empty() && Plural > 0 && WordClass < 3 && TargetIndex > 2 && T(-2) == U"full"sv)
        T(-2) = U"full of";
    if (TargetIndex > 2 && (WordClass < 3 || WordClass == 5) && Lower_Is(T(-2), U"liver"sv) &&
        Lower_Is(S(-2), U"maksan"sv)) {
        T(-2) = U"i pay";
        Set_Code(-2, U"03");
    }
    if (WordClass == 1 && PendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"Nu")) Plural = 1;
    if (CodesEnd(U"8801") && PendingWord == U"from"sv && Tagged(-4, U"pc") && Tagged(-2, U"g1"))
        PendingWord = U"of";
    // "per cent" joins the number before it.
    if (CodesEnd(U"05") && T(0) == U"per cent"sv && Number_Of(T(-2)) > 0) {
        Merge_Back(2, T(-2) + U" per cent");
        Set_Code(0, U"88");
        Set_Tag(0, U"pc");
        return true;
    }
    if (WordClass == 5 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"8801")) {
        Set_Tag(-2, U"  ");
        Set_Code(-2, U"88");
    }
    if (TargetIndex == 1 && WordClass < 3 && PendingWord.empty() && Lower_Proof(S(2))) return First_Word();
    if (WordClass == 5 && CodesEnd(U"01") && S(1) != U" "sv && Ends_With(S(0), U"mmin"sv) &&
        Starts_With(T(-2), U"the other "sv)) {
        Merge_Back(2, T(0) + U" than " + T(-2));
        return true;
    }
    if (T(0) == U"take"sv && S(4) == U"yhteen"sv) {
        T(0) = U"clash";
        S(4).clear();
    }
    if (WordClass < 3 && PrevPlural > 0 && CodesEnd(U"0301") && PendingWord == U"to"sv &&
        Ends_With(S(0), U"n"sv))
        Set_Code(-4, U"88");
    if (T(0) == U"arrested"sv) {
        T(0) = U"arrest";
        WordClass = 3;
        Tense = 2;
    }
    if (PendingWord.empty() && Gen(0) == 0 && In_Short_List(T(0), U" i you we they he she it "))
        WordClass = 29;
    v.BlankPos = First_Blank(T(0));
    // A capitalised genitive and the current word share one slot, which goes
    // on without a code or a genitive mark.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Capital_Proof(T(-2))) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
        Gen(0) = 0;
        Set_Tag(0, U"  ");
    }
    return false;
}

}  // namespace quorva
